#pragma once
// The interpolation window: support points in a grid (typed, or loaded from a table file) become
// linear or cubic pieces of a function table in the table editor, or the polynomial through all
// of them, for the table editor or as the formula of the function block whose ".." opened it.

#include "blocks/Interpolation.h"
#include "output/StringGridExt.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace sim {
class TDokument;
}

namespace simapp {

class TFormulardienste;
class TGitterAnsicht;

class TInterpolationsFormular : public QWidget, public sim::TInterpolationsFenster {
    Q_OBJECT
public:
    TInterpolationsFormular(TFormulardienste& dienste, QWidget* eltern = nullptr);
    ~TInterpolationsFormular() override;

    // sim::TInterpolationsFenster: for a function block only the polynomial can be chosen.
    void Oeffnen(bool fuerFunktion) override;

    QGroupBox* InterpolationRG;
    std::array<QRadioButton*, 3> Interpolationsarten{}; // "linear", "kubisch (Splines)", "exakt (Polynom)"
    QLabel* AnfangssteigungLabel;
    QLineEdit* mEdit;
    QLabel* xLabel;
    QLabel* yLabel;
    sim::TStringGridExt Gitter{2, static_cast<int>(sim::MaxStuetzstellen)};
    TGitterAnsicht* StuetzstellenGrid;
    QPushButton* TafelButton;
    QPushButton* AbbrechenButton;
    QMenuBar* Hauptmenue;
    QMenu* DateiMenu;
    QAction* StuetzstellenLadenMI;
    QAction* StuetzstellenSpeichernMI;

    sim::TInterpolationsart Art() const;
    // "Interpolieren": a failure is shown and the window stays open; otherwise the result goes to
    // the target and the window closes.
    void TafelButtonClick();
    void AbbrechenButtonClick();
    void InterpolationRGClick();
    void StuetzstellenLadenClick();
    void StuetzstellenSpeichernClick();
    bool StuetzstellenLaden(const QString& datei);
    bool StuetzstellenSpeichern(const QString& datei, int filter);

private:
    sim::TDokument& dokument_;
};

} // namespace simapp
