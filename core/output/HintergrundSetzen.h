#pragma once
// The background picture of a graphics window attached, replaced or removed as one undoable
// edit. The picture not shown lives in the command: at any time exactly one side owns each
// picture, and none is freed while the other may still draw it.

#include "model/Befehl.h"
#include "output/Bild.h"
#include "output/Grafik.h"

#include <memory>
#include <string>

namespace sim {

class TGrafikFenster;

class THintergrundSetzen : public TBefehl {
public:
    // The window with caption `caption` gets the record and the picture (none, with an empty
    // file name in the record: the background is removed).
    THintergrundSetzen(std::string caption, TBackGround hintergrund, std::unique_ptr<TBild> bild);
    // False when no window has that caption (any more).
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override { Tauschen(dokument); }
    std::string Name() const override { return "Hintergrund"; }

private:
    bool Tauschen(TDokument& dokument);

    std::string caption_;
    TBackGround hintergrund_;
    std::unique_ptr<TBild> bild_;
};

// The window's picture after its background changed: what it showed drawn again over the new
// background (or, with nothing recorded, its grid over it).
void HintergrundNeuZeichnen(TGrafikFenster& fenster);

} // namespace sim
