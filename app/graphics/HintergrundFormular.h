#pragma once
// The background dialog ("Hintergrund festlegen") of a graphics window: four points marked in a
// picture stand for a real rectangle; "OK" gives the window the picture as its background, warped
// to the window's ranges; "Entfernen" takes it away. Both are edits of the model.

#include "graphics/Bildansicht.h"
#include "output/Bild.h"
#include "output/Bildanzeige.h"
#include "output/Grafik.h"

#include <array>
#include <memory>
#include <string>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace simapp {

class TGrafikFormular;

class TBackGroundFormular : public TBildFormular {
    Q_OBJECT
public:
    explicit TBackGroundFormular(sim::TDokument& dokument, QWidget* eltern = nullptr);

    // Opens the dialog for the window: with its background when it has one, else with the window's
    // ranges as the real rectangle (and the corners as last set). False after a message.
    bool ShowFor(TGrafikFormular& fenster);
    // Loads a picture into the dialog; false after a message ("Hintergrundbild: ... nicht gefunden").
    bool Oeffne(const QString& datei);
    // Menu "Bild-Datei" -> "öffnen ...": the open dialog, then the picture with its corners placed
    // inside it.
    void oeffnen1Click() override;
    bool OeffnenUndEckenSetzen(const QString& datei);
    // "OK": the window takes the picture; false after a message (a bad number, no window).
    bool OKButtonClick();
    void EntfernenButtonClick();

    const sim::TBackGround& Hintergrund() const { return hintergrund_; }
    bool BildGehoertDialog() const { return bild_ != nullptr; }
    // The caption of the window the dialog works for; empty when none.
    const std::string& Zielfenster() const { return ziel_; }

    TLupe* LupeImage;
    // TopLeftX, TopLeftY, TopRightX, TopRightY, BottomLeftX, BottomLeftY, BottomRightX, BottomRightY.
    std::array<QSpinBox*, 8> EckenSE;
    QLineEdit *x1Edit, *x2Edit, *y1Edit, *y2Edit;
    QPushButton *OKButton, *EntfernenButton;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void Greifen(long double a, long double b) override;
    void Loslassen(long double a, long double b) override;

private:
    void GetBackGround();
    void BackGroundSEChange(int ecke, bool y, int wert);
    void Schliessen();

    sim::TBackGround hintergrund_;
    std::unique_ptr<sim::TBild> bild_;     // the dialog's picture until "OK" hands it on
    std::string ziel_;
    bool bereit_ = true;
    int gegriffen_ = -1;
};

} // namespace simapp
