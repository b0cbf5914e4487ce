#pragma once
// The model tests' blocks entered into the block factory under the types they stand for (the
// editable ones store their text through their base class), a display with a required child, a
// block with three outputs, and the windows around the circuit as the model file sees them.

#include "Testbloecke.h"

#include "Stapellauf.h"

#include "base/Dateiwerte.h"
#include "base/Umwandlung.h"
#include "model/Blockfabrik.h"
#include "model/Gespeichert.h"
#include "output/Grafikfenster.h"
#include "output/Haupttabelle.h"
#include "persistence/Modelldatei.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace dateibloecke {

using namespace sim;
using namespace testbloecke;

// A display with a required integer child.
class TGespeicherteAnzeige : public TRekorder {
public:
    using TRekorder::TRekorder;
    void Store(std::vector<std::string>& zeilen) const override
    {
        TRekorder::Store(zeilen);
        zeilen.push_back(KindZeile("Stellen", std::to_string(Stellen)));
    }
    void Laden(const TGespeicherteKinder& kinder) override
    {
        if (!kinder.Hat("Stellen")) throw EFehler("Stellen fehlt");
        Stellen = StrAlsGanzzahl(kinder.Text("Stellen"));
    }
};

// Three outputs: the input, its double and its triple (outputs 2 and 3 are stored values).
class TVerteiler : public TBauElement {
public:
    explicit TVerteiler(const std::string& name) : TBauElement(TypAggregierer, 1, 3, 10, 10, name) {}
    long double GetA() override
    {
        const long double x = Eingangswert(1);
        A[2] = 2 * x;
        A[3] = 3 * x;
        return x;
    }
    bool SetztVoraus(const TElementBasis* other) const override { return other == this || QuellenSetzenVoraus(other); }
};

template <class T, class... Args> std::unique_ptr<TBauElement> Erzeugen(int x, int y, const std::string& name, Args... args)
{
    auto block = std::make_unique<T>(name, args...);
    block->Links = x;
    block->Oben = y;
    return block;
}

// Types 1 to 5, 18 and 19; every other type stays unknown to the factory of these tests.
inline void Eintragen()
{
    BlocktypEintragen(TypKonstante, [](int x, int y, const std::string& n) { return Erzeugen<TWert>(x, y, n, std::string("0")); });
    BlocktypEintragen(TypOperator, [](int x, int y, const std::string& n) { return Erzeugen<TSumme>(x, y, n); });
    BlocktypEintragen(TypFunktion, [](int x, int y, const std::string& n) { return Erzeugen<TFunktionsblock>(x, y, n); });
    BlocktypEintragen(TypZeit, [](int x, int y, const std::string& n) { return Erzeugen<TZeitblock>(x, y, n); });
    BlocktypEintragen(TypSpeicher, [](int x, int y, const std::string& n) { return Erzeugen<TSpeicherblock>(x, y, n); });
    BlocktypEintragen(TypAnzeige, [](int x, int y, const std::string& n) { return Erzeugen<TGespeicherteAnzeige>(x, y, n); });
    BlocktypEintragen(TypAggregierer, [](int x, int y, const std::string& n) { return Erzeugen<TVerteiler>(x, y, n); });
}

// The windows' hooks, recorded.
class TFakeModellUmgebung : public TModellUmgebung {
public:
    int aufgeraeumt = 0, geladen = 0, schriftGesetzt = 0, fensterGeladen = 0;

    void GrafikFensterGeladen() override { ++fensterGeladen; }
    void SchriftGroesseGesetzt() override { ++schriftGesetzt; }
    void LadefehlerAufraeumen() override { ++aufgeraeumt; }
    void ModellGeladen() override { ++geladen; }
};

// A circuit on the fake main window, the file's windows, and the storable blocks entered.
class MitModell : public MitSchaltung {
protected:
    void SetUp() override
    {
        MitSchaltung::SetUp();
        Eintragen();
        Fensterliste(schaltung).Leeren(); // a bare core: tests that need the windows make them
        Haupttabelle(schaltung).Zuruecksetzen();
    }
    void TearDown() override { Fensterliste(schaltung).Leeren(); }
    // Reads `text` into the (empty) circuit.
    void Lesen(const std::string& text, const std::string& datei = "Modell.SML")
    {
        ModellLesen(text, datei, dokument, umgebung);
    }
    std::string Text() const { return ModellText(dokument, umgebung); }
    TFakeModellUmgebung umgebung;
};

// The fixture `Basis` with a folder of its own below the temp directory (removed afterwards), and
// the headless runner with its output captured.
template <class Basis> class MitOrdner : public Basis {
protected:
    explicit MitOrdner(std::string praefix) : praefix_(std::move(praefix)) {}
    void SetUp() override
    {
        Basis::SetUp();
        ordner = std::filesystem::temp_directory_path() / (praefix_ + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(ordner);
        Basis::TearDown();
    }
    // Runs the runner for these arguments; its output lands in `aus` and `fehler`.
    int Stapel(const std::vector<std::string>& argumente)
    {
        aus.str("");
        fehler.str("");
        return sim::Stapellauf(argumente, aus, fehler);
    }

    std::filesystem::path ordner;
    std::ostringstream aus, fehler;

private:
    std::string praefix_;
};

// The bytes of a file.
inline std::string Inhalt(const std::filesystem::path& datei)
{
    std::ifstream f(datei, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The file's text from UTF-8 lines: each line ended by CR LF.
inline std::string Zeilen(std::initializer_list<std::string> zeilen)
{
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

} // namespace dateibloecke
