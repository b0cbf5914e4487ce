#include "persistence/Grafikabschnitt.h"

#include "base/Dateipfade.h"
#include "base/Dateiwerte.h"
#include "base/Zahltext.h"
#include "model/Gespeichert.h"
#include "output/BalkenGrafikFenster.h"
#include "output/Grafikfenster.h"
#include "output/Hintergrund.h"
#include "output/HintergrundSetzen.h"

#include <map>

namespace sim {

namespace {

const char* Elementname(int art)
{
    return art == FensterZeit ? "ZeitGrafikFormular" : art == FensterXY ? "xyGrafikFormular" : "BalkenGrafikFormular";
}

std::string Punkt(const TPunkt& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

void Ganzzahl(const TGespeichertesElement& e, const char* name, int& wert)
{
    std::int32_t v = 0;
    if (TextAlsGanzzahl(e.Attribut(name), v)) wert = v;
}

void Zahl(const TGespeichertesElement& e, const char* name, long double& wert)
{
    long double v = 0;
    if (TextAlsZahl(e.Attribut(name), v)) wert = v;
}

void PunktLesen(const TGespeichertesElement& e, const char* name, TPunkt& p)
{
    const std::string text = e.Attribut(name);
    const std::size_t komma = text.find(',');
    std::int32_t x = 0, y = 0;
    if (komma != std::string::npos && TextAlsGanzzahl(text.substr(0, komma), x) && TextAlsGanzzahl(text.substr(komma + 1), y))
        p = {x, y};
}

} // namespace

void GrafikFormulareSchreiben(const TFensterliste& liste, const std::string& modellOrdner, std::vector<std::string>& zeilen)
{
    for (const auto& f : liste.Fenster()) {
        const TBackGround& hintergrund = f->Grafik.BackGround;
        const bool mitHintergrund = !hintergrund.ImageFileName.empty();
        const bool mitKindern = mitHintergrund || f->FensterArt == FensterBalken;
        zeilen.push_back(std::string("  <") + Elementname(f->FensterArt) + XmlAttribut("Caption", VergleichszeichenAlsWorte(f->Caption)) +
                         XmlAttribut("Typ", std::to_string(f->FensterArt)) + XmlAttribut("Left", std::to_string(f->Left)) +
                         XmlAttribut("Top", std::to_string(f->Top)) + XmlAttribut("Width", std::to_string(f->Width)) +
                         XmlAttribut("Height", std::to_string(f->Height)) + XmlAttribut("xMin", f->xMinText) +
                         XmlAttribut("xMax", f->xMaxText) + XmlAttribut("xAutomatisch", JaNein(f->xAutomatisch)) +
                         XmlAttribut("yMin", f->yMinText) + XmlAttribut("yMax", f->yMaxText) + (mitKindern ? ">" : "/>"));
        if (mitHintergrund)
            zeilen.push_back("   <BackGround" + XmlAttribut("ImageFileName", PfadZumSpeichern(hintergrund.ImageFileName, modellOrdner)) +
                             XmlAttribut("TopLeft", Punkt(hintergrund.TopLeft)) + XmlAttribut("TopRight", Punkt(hintergrund.TopRight)) +
                             XmlAttribut("BottomLeft", Punkt(hintergrund.BottomLeft)) +
                             XmlAttribut("BottomRight", Punkt(hintergrund.BottomRight)) + XmlAttribut("x1", ZahlAlsText(hintergrund.x1)) +
                             XmlAttribut("x2", ZahlAlsText(hintergrund.x2)) + XmlAttribut("y1", ZahlAlsText(hintergrund.y1)) +
                             XmlAttribut("y2", ZahlAlsText(hintergrund.y2)) + "/>");
        if (const auto* balken = dynamic_cast<const TBalkenGrafikFenster*>(f.get())) {
            zeilen.push_back("   <BalkenRG>" + std::to_string(balken->Modus) + "</BalkenRG>");
            for (const std::string& klasse : balken->Klassenzeilen())
                zeilen.push_back("   <Balken>" + XmlMaskiert(VergleichszeichenAlsWorte(klasse)) + "</Balken>");
            // A check box is stored only when it is checked.
            if (balken->SkalaAutomatisch) zeilen.push_back("   <AutomatischCB>checked</AutomatischCB>");
        }
        if (mitKindern) zeilen.push_back(std::string("  </") + Elementname(f->FensterArt) + ">");
    }
}

void GrafikFormulareLesen(TFensterliste& liste, const TGespeichertesElement& abschnitt, const std::string& modellOrdner,
                          const std::string& tAnfang, const std::string& tEnde)
{
    if (liste.Fenster().empty()) return; // a core without windows
    liste.BereicheNachLaufAnpassen = false; // a stored model keeps its stored ranges
    std::map<int, int> gezaehlt;
    for (const auto& e : abschnitt.Elemente()) {
        std::int32_t art = 0;
        if (!TextAlsGanzzahl(e->Attribut("Typ"), art) || (art != FensterZeit && art != FensterXY && art != FensterBalken))
            continue;
        const bool eingebaut = gezaehlt[art]++ == 0;
        TGrafikFenster& f = eingebaut ? liste.Eingebaut(art) : liste.Neu(art, tAnfang, tEnde);
        if (!eingebaut) {
            f.Caption = WorteAlsVergleichszeichen(e->Attribut("Caption"));
            Ganzzahl(*e, "Left", f.Left);
            Ganzzahl(*e, "Top", f.Top);
            Ganzzahl(*e, "Width", f.Width);
            Ganzzahl(*e, "Height", f.Height);
        }
        f.xMinText = e->Attribut("xMin");
        f.xMaxText = e->Attribut("xMax");
        f.yMinText = e->Attribut("yMin");
        f.yMaxText = e->Attribut("yMax");
        if (e->HatAttribut("xAutomatisch")) f.xAutomatisch = LiesJaNein(e->Attribut("xAutomatisch"));
        f.BereichsTextGeaendert();
        // The picture's data and the picture (a failure to load it is ignored).
        for (const auto& kind : e->Elemente()) {
            if (kind->Name() != "BackGround" || !kind->HatAttribut("x1")) continue;
            TBackGround& h = f.Grafik.BackGround;
            h.ImageFileName = PfadImModellordner(modellOrdner, kind->Attribut("ImageFileName"));
            PunktLesen(*kind, "TopLeft", h.TopLeft);
            PunktLesen(*kind, "TopRight", h.TopRight);
            PunktLesen(*kind, "BottomLeft", h.BottomLeft);
            PunktLesen(*kind, "BottomRight", h.BottomRight);
            Zahl(*kind, "x1", h.x1);
            Zahl(*kind, "x2", h.x2);
            Zahl(*kind, "y1", h.y1);
            Zahl(*kind, "y2", h.y2);
            // As the background dialog's OK: the plot takes the picture and shows it under its
            // grid. A picture that cannot be read leaves the record, so saving keeps it.
            try {
                f.Grafik.HintergrundSetzen(h, HintergrundbildLesen(h.ImageFileName));
                HintergrundNeuZeichnen(f);
            } catch (const std::exception&) {
            }
            break;
        }
        if (auto* balken = dynamic_cast<TBalkenGrafikFenster*>(&f)) {
            std::int32_t modus = 0;
            if (TextAlsGanzzahl(e->Text("BalkenRG"), modus) && modus >= BalkenZeitwert && modus <= BalkenRelativ) balken->Modus = modus;
            std::vector<std::string> klassen;
            for (const std::string& klasse : e->Alle("Balken")) klassen.push_back(WorteAlsVergleichszeichen(klasse));
            balken->KlassenzeilenSetzen(klassen);
            // Read back too, so that saving a loaded model keeps the box as it was.
            balken->SkalaAutomatisch = e->Text("AutomatischCB") == "checked";
        }
    }
}

} // namespace sim
