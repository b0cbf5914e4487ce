#pragma once
// Small blocks and a fake main window for the model tests: a constant-like value block with a
// value series, an operator-like sum of two inputs, a function-like block with a growing input
// list, a time block, a store, and an output block that records what it sees; and the fixture
// that puts a circuit on the fake window.

#include "Testhilfen.h"

#include "base/LiesZahl.h"
#include "base/Zahltext.h"
#include "model/Elementtypen.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "expressions/Konstantentabelle.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testbloecke {

using namespace sim;

// Every Init / up / down / Clock / Beenden in call order, as "K1.Init".
inline std::vector<std::string>& Protokoll()
{
    static std::vector<std::string> p;
    return p;
}

// A constant with values separated by ";" (no term parsing: plain numbers).
class TWert : public TEditierbaresElement, public TWertreihe {
public:
    TWert(const std::string& name, const std::string& werte) : TEditierbaresElement(TypKonstante, 0, 1, 10, 10, name)
    {
        Memo.Text = werte;
        Vorausberechenbar = true;
    }
    void Init() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".Init");
        if (Laufzustand().StartInit) WertlisteVorbereiten();
        long double v = 0;
        TextAlsZahl(liste.at(static_cast<std::size_t>(index)), v);
        SetA(v);
        auto& tabelle = Schaltung->Konstantentabelle;
        const int slot = tabelle.IndexVon(TypLabel.Bezeichner);
        if (slot >= 0) tabelle.KonstantenWerte[static_cast<std::size_t>(slot)] = v;
    }
    void Beenden() override { Protokoll().push_back(TypLabel.Bezeichner + ".Beenden"); }
    void WertlisteVorbereiten() override
    {
        liste.clear();
        std::string rest = Memo.Text;
        for (std::size_t pos; (pos = rest.find(';')) != std::string::npos; rest.erase(0, pos + 1))
            if (pos > 0) liste.push_back(rest.substr(0, pos));
        if (!rest.empty()) liste.push_back(rest);
        index = 0;
    }
    bool NaechsterWert() override
    {
        if (index + 1 < static_cast<int>(liste.size())) {
            ++index;
            return true;
        }
        index = 0;
        return false;
    }
    int AnzahlWerte() const override { return static_cast<int>(liste.size()); }
    std::string Beschriftung() const override { return TypLabel.Bezeichner + " = " + liste.at(static_cast<std::size_t>(index)); }

    std::vector<std::string> liste;
    int index = 0;
};

// Operator-like: input 1 + input 2, computed on every request.
class TSumme : public TEditierbaresElement {
public:
    explicit TSumme(const std::string& name) : TEditierbaresElement(TypOperator, 2, 1, 10, 10, name) { Memo.Text = "+"; }
    void Init() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".Init");
        TBauElement::Init();
    }
    long double GetA() override { return Eingangswert(1) + Eingangswert(2); }
    bool SetztVoraus(const TElementBasis* other) const override { return other == this || QuellenSetzenVoraus(other); }
};

// Function-like: the sum of all inputs; inputs can be added.
class TFunktionsblock : public TEditierbaresElement {
public:
    explicit TFunktionsblock(const std::string& name) : TEditierbaresElement(TypFunktion, 1, 1, 10, 10, name)
    {
        SetzeGrundgroesse(100, 50);
        Memo.Text = "x1";
    }
    void Init() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".Init");
        TBauElement::Init();
    }
    long double GetA() override
    {
        long double s = 0;
        for (int i = 1; i <= AnzahlEingaenge; ++i) s += Eingangswert(i);
        return s;
    }
    bool SetztVoraus(const TElementBasis* other) const override { return other == this || QuellenSetzenVoraus(other); }
};

class TZeitblock : public TSynchronElement {
public:
    explicit TZeitblock(const std::string& name) : TSynchronElement(TypZeit, 0, 1, 10, 10, name) { Vorausberechenbar = true; }
    void Init() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".Init");
        TSynchronElement::Init();
        SetA(Laufzustand().tAnfang);
    }
    void up() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".up");
        TSynchronElement::up();
    }
    void down() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".down");
        const TLaufzustand& g = Laufzustand();
        SetA(g.tAnfang + g.SchrittNr * g.deltaT);
    }
    bool CanRandomAccess(int) override { return true; }
    long double GetfutA(int n) override
    {
        const TLaufzustand& g = Laufzustand();
        return (n + g.SchrittNr) * g.deltaT + g.tAnfang;
    }
};

// Store: outputs at step k what input 1 had before step k; input 2 is the start value.
class TSpeicherblock : public TSynchronElement {
public:
    explicit TSpeicherblock(const std::string& name) : TSynchronElement(TypSpeicher, 2, 1, 10, 10, name) {}
    void Init() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".Init");
        TSynchronElement::Init();
        if (Eingaenge[1]->Offen()) EingangOffen(1);
        SetA(Eingaenge[2]->Offen() ? 0 : Eingangswert(2));
    }
    void up() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".up");
        Eingangswerte[1] = Eingangswert(1);
    }
    void down() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".down");
        SetA(Eingangswerte[1]);
    }
};

// Output block recording its input at Init and at every Clock.
class TRekorder : public TAusgabeElement {
public:
    explicit TRekorder(const std::string& name, int typ = TypAnzeige) : TAusgabeElement(typ, 1, 0, 10, 10, name) {}
    void Init() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".Init");
        TBauElement::Init();
        werte.push_back(Eingangswert(1));
    }
    void Clock() override
    {
        Protokoll().push_back(TypLabel.Bezeichner + ".Clock");
        werte.push_back(Eingangswert(1));
    }
    void Beenden() override { Protokoll().push_back(TypLabel.Bezeichner + ".Beenden"); }
    std::vector<long double> werte;
};

// A text field of the document's run settings as the window shows it, and how often a refused
// value put the cursor into it.
struct TFeld {
    std::string& text;
    int fokus = 0;
};

// The main window as the loop sees it: the document's run settings (fields and check boxes), a
// progress bar, counted sleeps on a fake clock and a script that runs inside message processing
// (pressing F7, Abbrechen, Start).
class TFakeFenster : public TLaufUmgebung, public TSchaltungsbeobachter, public TMeldungen {
public:
    explicit TFakeFenster(TDokument& dokument)
        : deltaT{dokument.Laufeinstellungen().deltaT}, tAnfang{dokument.Laufeinstellungen().tAnfang},
          tEnde{dokument.Laufeinstellungen().tEnde}, debugAb{dokument.Laufeinstellungen().DebugAb},
          grafikNeu(dokument.Laufeinstellungen().GrafikNeu), debug(dokument.Laufeinstellungen().Debug),
          sekunden(dokument.Laufeinstellungen().Sekunden), lauf_(dokument.Schaltung().Lauf)
    {
    }
    TFeld deltaT, tAnfang, tEnde, debugAb;
    bool &grafikNeu, &debug, &sekunden;
    std::vector<int> fortschritt;          // every value given to the progress bar
    std::vector<int> fortschrittBeiSchritt; // SchrittNr at each of them
    std::vector<int> schlaf;               // every sleep, in ms
    std::vector<int> schlafBeiSchritt;     // SchrittNr at each sleep
    std::int64_t uhr = 0;
    int nachrichten = 0, abwarten = 0, titel = 0, tabs = 0, geloescht = 0, pascalGeloescht = 0, bilderGespeichert = 0;
    int portsGeoeffnet = 0, portsGeschlossen = 0, grafikenGeloescht = 0, felderGezeichnet = 0;
    std::vector<std::string> meldungen;
    std::function<void()> skript;          // runs inside every message processing
    int notbremse = 100000;                // a waiting test that never ends aborts itself

    void Meldung(const std::string& text) override { meldungen.push_back(text); }
    void FeldFokussieren(TLauffeld feld) override
    {
        ++(feld == TLauffeld::deltaT ? deltaT : feld == TLauffeld::tAnfang ? tAnfang : tEnde).fokus;
    }
    void TitelAktualisiert() override { ++titel; }
    void TabsAktualisiert() override { ++tabs; }
    void AllesGeloescht() override { ++geloescht; }
    void GrafikenLoeschen() override { ++grafikenGeloescht; }
    void SeriellePortsOeffnen() override { ++portsGeoeffnet; }
    void SeriellePortsSchliessen() override { ++portsGeschlossen; }
    void FelderZeichnen() override { ++felderGezeichnet; }

    void NachrichtenVerarbeiten() override
    {
        ++nachrichten;
        if (--notbremse <= 0) lauf_.Abbruch = true;
        if (skript) skript();
    }
    void NachrichtenAbwarten() override
    {
        ++abwarten;
        NachrichtenVerarbeiten();
    }
    void Schlafen(int ms) override
    {
        schlaf.push_back(ms);
        schlafBeiSchritt.push_back(lauf_.SchrittNr);
        uhr += ms;
    }
    std::int64_t Uhr() override { return uhr; }
    void FortschrittSetzen(int p) override
    {
        fortschritt.push_back(p);
        fortschrittBeiSchritt.push_back(lauf_.SchrittNr);
    }
    void PascalAusgabeLoeschen() override { ++pascalGeloescht; }
    void GrafikBilderSpeichern() override { ++bilderGespeichert; }

private:
    TLaufzustand& lauf_;
};

// Adds a block to the circuit and returns it with its own type.
template <class T, class... Args> T& Neu(TSchaltung& s, Args&&... args)
{
    auto block = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *block;
    s.Hinzufuegen(std::move(block));
    return ref;
}

inline void Verbinde(TBauElement& von, int ausgang, TBauElement& nach, int eingang)
{
    nach.Verbinden(eingang, von.Ausgaenge[static_cast<std::size_t>(ausgang)].get());
}

using testhilfen::FehlerVon;

// Every test starts from the default scale and an empty protocol, with a document of its own
// on the fake window.
class MitSchaltung : public ::testing::Test {
protected:
    MitSchaltung()
    {
        schaltung.Beobachten(&fenster);
        schaltung.MeldungenSetzen(&fenster);
        schaltung.LaufumgebungSetzen(&fenster);
    }
    void SetUp() override
    {
        Massstab() = TMassstab{};
        Protokoll().clear();
    }
    TDokument dokument;
    TFakeFenster fenster{dokument};
    TSchaltung& schaltung = dokument.Schaltung();
    TLaufzustand& lauf_ = schaltung.Lauf; // the run state the tests look at
};

} // namespace testbloecke
