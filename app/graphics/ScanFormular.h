#pragma once
// The scan window ("Daten scannen"): a picture of a diagram is opened, its plot area framed in
// picture pixels and given the real ranges it stands for; a click into the magnifier picks the
// curve's colour, and "Scannen..." writes one value per picture column into a function data
// file, which the graph editor then shows.

#include "graphics/Bildansicht.h"
#include "output/Bild.h"
#include "output/Bildanzeige.h"
#include "output/Scannen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace simapp {

class TFormulardienste;

class TScanFormular : public TBildFormular {
    Q_OBJECT
public:
    explicit TScanFormular(TFormulardienste& dienste, QWidget* eltern = nullptr);

    void Zeigen();
    // Menu "Bild-Datei" -> "öffnen ...": the open dialog, then Oeffnen.
    void oeffnen1Click() override;
    // Loads the picture file; false after a message.
    bool Oeffnen(const QString& datei);
    // "Scannen...": asks for the data file, scans, writes it and shows it in the graph editor;
    // false when nothing was written (cancelled, refused, too few values).
    bool Scannen();

    const sim::TBild& Bild() const { return bild_; }
    const sim::TScanRahmen& Rahmen() const { return rahmen_; }
    sim::TFarbe GraphFarbe = 0;

    TLupe* Image2;
    QLabel* Image3;
    QSpinBox *RahmenLinksSE, *RahmenObenSE, *RahmenRechtsSE, *RahmenUntenSE;
    QLineEdit *xMinEdit, *xMaxEdit, *yMinEdit, *yMaxEdit, *DeltaXEdit;
    QSpinBox* ToleranzSE;
    QSpinBox* GlaettungSE;
    QTableWidget* ValueListEditor1;
    QPushButton* ScannenButton;

protected:
    void Greifen(long double a, long double b) override;
    void Loslassen(long double a, long double b) override;

private:
    void RahmenSetzen(const sim::TScanRahmen& rahmen);
    void RahmenSEChange(sim::TKante kante, int wert);
    void AktualisiereDeltaX();
    void FarbeZeigen();
    // Where data files are saved: the model's folder, else "Schaltungen" beside the program.
    QString Datenordner() const;

    TFormulardienste& dienste_;
    sim::TBild bild_;
    sim::TScanRahmen rahmen_;
    sim::TKantenwahl gegriffen_{};
};

} // namespace simapp
