#include "output/HintergrundSetzen.h"

#include "model/Dokument.h"
#include "output/Grafikfenster.h"

#include <utility>

namespace sim {

THintergrundSetzen::THintergrundSetzen(std::string caption, TBackGround hintergrund, std::unique_ptr<TBild> bild)
    : caption_(std::move(caption)), hintergrund_(std::move(hintergrund)), bild_(std::move(bild))
{
}

bool THintergrundSetzen::Ausfuehren(TDokument& dokument) { return Tauschen(dokument); }

bool THintergrundSetzen::Tauschen(TDokument& dokument)
{
    TGrafikFenster* fenster = Fensterliste(dokument.Schaltung()).Suchen(caption_);
    if (!fenster) return false;
    std::swap(fenster->Grafik.BackGround, hintergrund_);
    std::swap(fenster->Grafik.HintergrundBild, bild_);
    fenster->Grafik.HintergrundNeu = true;
    HintergrundNeuZeichnen(*fenster);
    return true;
}

void HintergrundNeuZeichnen(TGrafikFenster& fenster)
{
    TGrafik& g = fenster.Grafik;
    // The curves stay where they are: the record is drawn again, its grid with the new background.
    if (g.Schritte() > 0 && g.Wiederholen()) return;
    try {
        fenster.BereicheAnwenden(false);
    } catch (const std::exception&) {
        return; // ranges the window refuses: it shows their message at its next use
    }
    g.Gitter(true);
}

} // namespace sim
