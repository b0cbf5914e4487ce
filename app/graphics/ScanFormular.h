#pragma once
// The scan window ("Daten scannen"): a picture of a diagram is opened, its plot area framed in
// picture pixels and given the real ranges it stands for; a click into the magnifier picks the
// curve's colour, and "Scannen..." writes one value per picture column into a function data
// file, which the graph editor then shows.

#include "output/Bild.h"
#include "output/Bildanzeige.h"
#include "output/Scannen.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace sim {
class TDokument;
}

namespace simapp {

class TBildansicht;
class TFormulardienste;
class TLupe;

class TScanFormular : public QWidget {
    Q_OBJECT
public:
    explicit TScanFormular(TFormulardienste& dienste, QWidget* eltern = nullptr);

    void Zeigen();
    // Menu "Bild-Datei" -> "öffnen ...": the open dialog, then Oeffnen.
    void OeffnenMIClick();
    // Loads the picture file; false after a message.
    bool Oeffnen(const QString& datei);
    // "Scannen...": asks for the data file, scans, writes it and shows it in the graph editor;
    // false when nothing was written (cancelled, refused, too few values).
    bool Scannen();

    const sim::TBild& Bild() const { return bild_; }
    const sim::TScanRahmen& Rahmen() const { return rahmen_; }
    sim::TFarbe GraphFarbe = 0;

    QMenuBar* Hauptmenue;
    TBildansicht* Image1;
    TLupe* Image2;
    QLabel* Image3;
    QSpinBox *RahmenLinksSE, *RahmenObenSE, *RahmenRechtsSE, *RahmenUntenSE;
    QLineEdit *xMinEdit, *xMaxEdit, *yMinEdit, *yMaxEdit, *DeltaXEdit;
    QSpinBox* ToleranzSE;
    QSpinBox* GlaettungSE;
    QTableWidget* ValueListEditor1;
    QPushButton* ScannenButton;

private:
    void RahmenSetzen(const sim::TScanRahmen& rahmen);
    void RahmenSEChange(sim::TKante kante, int wert);
    void AktualisiereDeltaX();
    void LupeAktualisieren();
    void FarbeZeigen();
    QString Startordner() const;

    TFormulardienste& dienste_;
    sim::TDokument& dokument_;
    sim::TBild bild_;
    sim::TScanRahmen rahmen_;
    sim::TKantenwahl gegriffen_{};
    sim::TLupenquelle lupe_{-1000, -1000, -900, -900};   // nowhere until the first right click
};

} // namespace simapp
