#include "output/FunktionsGraph.h"

#include "base/Dateipfade.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Dokument.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "model/Simulationslauf.h"
#include "model/Translator.h"
#include "output/Funktionsdatei.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace sim {

namespace {

constexpr TFarbe FarbeKnopf = Farbwert(240, 240, 240); // the desktop's button face

std::string Verbunden(const std::string& ordner, const std::string& name)
{
    if (ordner.empty()) return name;
    return ordner.back() == '/' ? ordner + name : ordner + "/" + name;
}

bool DateiVorhanden(const std::string& datei)
{
    std::error_code fehler;
    return std::filesystem::is_regular_file(datei, fehler);
}

// An integer child written in real format ("1", or "2.0" by other writers).
int GanzzahlAusReal(const std::string& text)
{
    const long double v = std::round(StrAlsZahl(text));
    return static_cast<int>(std::clamp(v, -1e9L, 1e9L));
}

} // namespace

const TTranslator& MittelwertTypen()
{
    static const TTranslator typen(
        "keine (Treppenfunktion)=0,lineare Interpolation=1,gleitende quadratische Splines=2,gleitende Mittelwerte=3");
    return typen;
}

TFunktionsGraph::TFunktionsGraph(int x, int y, const std::string& bezeichner)
    : TAusgabeElement(TypFunktionsGraph, 1, 1, x, y, bezeichner)
{
    Hilfekontext = 1019;
    SetzeGrundgroesse(110, 70);
    AufnahmeAnwenden();
}

std::string TFunktionsGraph::Datendatei() const
{
    if (DateiEdit.Text.empty() || DateiEdit.Text == KeineDatei) return {};
    return Verbunden(Dateiverzeichnis, DateiEdit.Text);
}

std::string TFunktionsGraph::Modellordner() const
{
    const TDokument* dokument = Schaltung ? Schaltung->Dokument() : nullptr;
    return dokument ? OrdnerVon(dokument->Datei()) : std::string();
}

void TFunktionsGraph::Zeitbasis(long double tAnfang, long double tEnde, long double deltaT)
{
    Daten.xMin = tAnfang;
    Daten.xMax = tEnde;
    Daten.deltaX = deltaT;
}

void TFunktionsGraph::Eingefuegt()
{
    // A new block starts with the model's time range (shown in its properties); one read from a
    // file or brought back by an undo keeps its own.
    if (!neu_) return;
    neu_ = false;
    const TDokument* dokument = Schaltung->Dokument();
    if (!dokument) return;
    const TLaufEinstellungen& e = dokument->Laufeinstellungen();
    try {
        Zeitbasis(FeldLesen(e, TLauffeld::tAnfang), FeldLesen(e, TLauffeld::tEnde), FeldLesen(e, TLauffeld::deltaT));
    } catch (const EFehler&) {
        // A run field that is no number: the block starts at 0.
    }
}

long double TFunktionsGraph::Wert(long double x) const
{
    if (AufnahmeCB.Checked) return x;
    return Funktionswert(Daten, x, mittelwertTyp, mittelwertRadius);
}

long double TFunktionsGraph::GetA() { return Wert(Eingangswert(1)); }

long double TFunktionsGraph::GetfutA(int n)
{
    TBauElement* quelle = Quellblock(1);
    if (!quelle) EingangOffen(1);
    return Wert(quelle->GetfutA(n));
}

bool TFunktionsGraph::CanRandomAccess(int n)
{
    TBauElement* quelle = Quellblock(1);
    return quelle && quelle->CanRandomAccess(n);
}

bool TFunktionsGraph::SetztVoraus(const TElementBasis* other) const { return other == this || QuellenSetzenVoraus(other); }

void TFunktionsGraph::Init()
{
    TBauElement::Init();
    const std::string& name = TypLabel.Bezeichner;
    if (AufnahmeCB.Checked) {
        if (Datendatei().empty()) throw EFehler("Graph " + name + "\n\rhat keinen Dateinamen.");
        const TLaufzustand& g = Laufzustand();
        Zeitbasis(g.tAnfang, g.tEnde, g.deltaT);
        Daten.Werte.clear();
        Daten.yMin = std::numeric_limits<long double>::max();
        Daten.yMax = std::numeric_limits<long double>::lowest();
        if (g.deltaT > 0) {
            // Room for the whole run, within reason: a run of 10^9 steps grows as it records.
            const long long schritte = TSimulationslauf::Schrittzahl(g.tAnfang, g.tEnde, g.deltaT);
            Daten.Werte.reserve(static_cast<std::size_t>(std::clamp(schritte + 1, 1LL, 1'000'000LL)));
        }
        aufgezeichnet_ = true;
        Clock();
    } else if (AusgangBenutzt[1] && Daten.n() < 2) {
        throw EFehler("Graph " + name + "\n\rhat weniger als 2 Daten");
    }
    Vorausberechenbar = CanRandomAccess(0);
}

void TFunktionsGraph::Clock()
{
    if (!AufnahmeCB.Checked || Eingaenge[1]->Offen()) return;
    const long double y = Eingangswert(1);
    Daten.Werte.push_back(y);
    Daten.Erweitern(y);
    // The range ends at the last step recorded, also when the run was aborted or tEnde is no
    // whole number of steps: the samples keep their time base when the file is read back.
    Daten.xMax = Daten.xMin + static_cast<long double>(Daten.n() - 1) * Daten.deltaX;
}

void TFunktionsGraph::Beenden()
{
    // Once per recorded run: a later end (closing the model) must not turn the file written into
    // its own backup.
    if (!AufnahmeCB.Checked || !aufgezeichnet_ || Daten.Werte.empty()) return;
    aufgezeichnet_ = false;
    if (Datendatei().empty()) throw EFehler("Graph " + TypLabel.Bezeichner + "\n\rhat keinen Dateinamen.");
    const std::string ordner = Modellordner();
    if (!ordner.empty()) Dateiverzeichnis = ordner;
    // Only a name is ever taken from the field: the file stays in the chosen folder.
    const std::string datei = Verbunden(Dateiverzeichnis, MitEndung(DateinameVon(DateiEdit.Text), ".dat"));
    if (DateiVorhanden(datei)) {
        const std::string sicherung = MitEndung(datei, "") + "Kopie.dat";
        std::error_code fehler;
        std::filesystem::remove(sicherung, fehler);
        std::filesystem::rename(datei, sicherung, fehler);
        if (fehler && Schaltung) Schaltung->Melden("Umbenennen von " + datei + " in " + sicherung + " nicht möglich");
    }
    TFunktionsdaten aufnahme;
    aufnahme.xMin = Daten.xMin;
    aufnahme.xMax = Daten.xMax;
    aufnahme.Werte = Daten.Werte;
    FunktionsdatenSchreiben(datei, FunktionsdatenAlsText(aufnahme, false));
}

void TFunktionsGraph::DateiLaden()
{
    const std::string& name = TypLabel.Bezeichner;
    if (AufnahmeCB.Checked) {
        // The samples come with the next run; until then the run's time range is the block's.
        if (const TDokument* dokument = Schaltung ? Schaltung->Dokument() : nullptr) {
            const TLaufEinstellungen& e = dokument->Laufeinstellungen();
            Zeitbasis(FeldLesen(e, TLauffeld::tAnfang), FeldLesen(e, TLauffeld::tEnde), FeldLesen(e, TLauffeld::deltaT));
        } else {
            const TLaufzustand& g = Laufzustand();
            Zeitbasis(g.tAnfang, g.tEnde, g.deltaT);
        }
        return;
    }
    const std::string& text = DateiEdit.Text;
    const std::string endung = text.size() >= 4 ? text.substr(text.size() - 4) : std::string();
    if (endung != ".dat" && endung != ".DAT") throw EFehler(name + " :Falsches Datei-Format ");
    if (text == KeineDatei) throw EFehler(name + " : Keine Daten gewählt ");
    const std::string datei = Datendatei();
    if (!DateiVorhanden(datei)) throw EFehler(name + " : Datei " + datei + " existiert nicht ");
    TFunktionsdaten inhalt;
    try {
        inhalt = FunktionsdatenLesen(datei);
    } catch (const EFehler& fehler) {
        throw EFehler("Lesefehler in Datei " + datei + ": " + fehler.what());
    }
    if (inhalt.Werte.size() < 2) throw EFehler(datei + " hat weniger als 2 Daten");
    // A range of no length would give no step (or a negative one) between the samples.
    if (!(inhalt.xMax > inhalt.xMin)) throw EFehler(name + " : In Datei " + datei + " ist xMax nicht größer als xMin");
    Daten = GraphdatenAus(inhalt);
    AufnahmeAnwenden();
}

void TFunktionsGraph::Ausgeben(TGleichungsListe& liste)
{
    liste.Schreibe("FunktionsGraph " + GetBezeichner());
    if (!Eingaenge[1]->Offen()) {
        liste.Schreibe(" = f(");
        liste.SchreibeTerm(EingangsTermVon(1).get());
        liste.Schreibe(")");
        liste.Schreibe(",  f gegeben durch die Wertetabelle: " + DateiEdit.Text);
    }
    liste.NeueZeile();
    liste.Textzeile(" Definitionsbereich: xMin = " + ZahlAlsText(Daten.xMin) + " , xMax = " + ZahlAlsText(Daten.xMax));
}

void TFunktionsGraph::GetEigenschaften(TEigenschaften& editor) const
{
    TAusgabeElement::GetEigenschaften(editor);
    const std::pair<const char*, long double> bereich[] = {
        {"xMin", Daten.xMin}, {"xMax", Daten.xMax}, {"deltaX", Daten.deltaX}, {"yMin", Daten.yMin}, {"yMax", Daten.yMax}};
    for (const auto& [schluessel, wert] : bereich) editor.Schreiben(schluessel, ZahlAlsText(wert));
    const std::string typ = std::to_string(mittelwertTyp);
    const std::string anzeige = MittelwertTypen().Anzeige(typ);
    editor.Schreiben("mittelwertTyp", anzeige.empty() ? typ : anzeige);
    MittelwertTypen().AuswahlSetzen(editor, "mittelwertTyp");
    editor.Schreiben("mittelwertRadius", std::to_string(mittelwertRadius));
}

bool TFunktionsGraph::SetEigenschaften(const TEigenschaften& editor)
{
    const bool ok = TAusgabeElement::SetEigenschaften(editor);
    // The range rows are shown for information only. Both values are read before either applies.
    const std::string anzeige = editor.Lesen("mittelwertTyp");
    const std::string typ = MittelwertTypen().Wert(anzeige);
    const int neuerTyp = StrAlsGanzzahl(typ.empty() ? anzeige : typ);
    int radius = StrAlsGanzzahl(editor.Lesen("mittelwertRadius"));
    if (radius < 1) {
        // The moving average divides by the radius.
        radius = 1;
        if (Schaltung) Schaltung->Melden("mittelwertRadius muss mindestens 1 sein; 1 wird verwendet.");
    }
    mittelwertTyp = neuerTyp;
    mittelwertRadius = radius;
    return ok;
}

void TFunktionsGraph::Store(std::vector<std::string>& zeilen) const
{
    TAusgabeElement::Store(zeilen);
    const std::string datei = Datendatei();
    zeilen.push_back(KindZeile("FileName", datei.empty() ? std::string(KeineDatei) : PfadZumSpeichern(datei, Modellordner())));
    zeilen.push_back(KindZeile("xMin", ZahlAlsText(Daten.xMin)));
    zeilen.push_back(KindZeile("xMax", ZahlAlsText(Daten.xMax)));
    zeilen.push_back(KindZeile("record", AufnahmeCB.Checked ? "1" : "0"));
    zeilen.push_back(KindZeile("mittelwertTyp", ZahlAlsText(mittelwertTyp)));
    zeilen.push_back(KindZeile("mittelwertRadius", ZahlAlsText(mittelwertRadius)));
}

void TFunktionsGraph::Laden(const TGespeicherteKinder& kinder)
{
    TAusgabeElement::Laden(kinder);
    neu_ = false;
    if (kinder.Hat("FileName")) {
        // Relative to the model's folder (added once the model's file is known, in Geladen); an
        // absolute path or one that climbs out of it keeps only its file name.
        const std::string pfad = PfadImModellordner("", kinder.Text("FileName"));
        DateiEdit.Text = pfad.empty() ? std::string(KeineDatei) : DateinameVon(pfad);
        Dateiverzeichnis = OrdnerVon(pfad);
    }
    if (kinder.Hat("xMin")) Daten.xMin = StrAlsZahl(kinder.Text("xMin"));
    if (kinder.Hat("xMax")) Daten.xMax = StrAlsZahl(kinder.Text("xMax"));
    if (kinder.Hat("record")) AufnahmeCB.Checked = kinder.Text("record") == "1";
    if (kinder.Hat("mittelwertTyp")) mittelwertTyp = GanzzahlAusReal(kinder.Text("mittelwertTyp"));
    if (kinder.Hat("mittelwertRadius")) mittelwertRadius = std::max(1, GanzzahlAusReal(kinder.Text("mittelwertRadius")));
    AufnahmeAnwenden();
}

void TFunktionsGraph::Geladen(const std::string& modelldatei)
{
    const std::string ordner = OrdnerVon(modelldatei);
    Dateiverzeichnis = Dateiverzeichnis.empty() ? ordner : Verbunden(ordner, Dateiverzeichnis);
    // A block without a chosen file has nothing to read; its run says what is missing.
    if (!AufnahmeCB.Checked && Datendatei().empty()) return;
    DateiLaden();
}

void TFunktionsGraph::Resizing()
{
    TAusgabeElement::Resizing();
    const int oben = TypLabel.Hoehe + Skaliere(3);
    DateiEdit.Lage = {Skaliere(7), oben, Breite - Skaliere(30), Skaliere(21)};
    AufnahmeCB.Lage = {Skaliere(7), oben + Skaliere(21), Skaliere(70), Skaliere(20)};
    GraphButton = {DateiEdit.Lage.Links + DateiEdit.Lage.Breite + Skaliere(5), oben + Skaliere(15), Skaliere(13), Skaliere(14)};
    const int h = Massstab().HoeheO;
    DefLabel.Lage = {Skaliere(10), Hoehe - Skaliere(2) - h, Breite - Skaliere(20), h};
}

TFunktionsGraph::TStand TFunktionsGraph::Stand() const { return {Daten, DateiEdit.Text, Dateiverzeichnis, AufnahmeCB.Checked}; }

void TFunktionsGraph::StandSetzen(const TStand& stand)
{
    Daten = stand.Daten;
    DateiEdit.Text = stand.Datei;
    Dateiverzeichnis = stand.Verzeichnis;
    AufnahmeCB.Checked = stand.Aufnahme;
    AufnahmeAnwenden();
}

void TFunktionsGraph::AufnahmeAnwenden()
{
    const bool an = AufnahmeCB.Checked;
    AufnahmeCB.Schriftfarbe = an ? FarbeRot : 0;
    Farbe = an ? FarbeHellgruen : FarbeKnopf;
    DateiEdit.NurLesen = !an;
    if (an) DefLabel.Text.clear();
    else if (Daten.n() == 0) DefLabel.Text = "[,]";
    else DefLabel.Text = "Def=[" + ZahlAlsText(Daten.xMin) + "," + ZahlAlsText(Daten.xMax) + "]";
}

} // namespace sim
