#pragma once
// The bar-chart window: the graphics window's range fields and picture (on the "BalkenGrafik"
// tab) and a "Format" tab with the display mode, the class table with its "Tabelle ..." menu and
// the wizard that fills the classes from a template.

#include "graphics/GrafikFormular.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QTabWidget;

namespace sim {
class TBalkenGrafikFenster;
}

namespace simapp {

class TGitterAnsicht;

class TBalkenGrafikFormular : public TGrafikFormular {
    Q_OBJECT
public:
    TBalkenGrafikFormular(sim::TBalkenGrafikFenster& fenster, sim::TSchaltung& schaltung, QWidget* eltern = nullptr);
    ~TBalkenGrafikFormular() override;

    void Abkoppeln() override;
    // Also when the picture's tab is not the one shown.
    void BildAnpassen() override;
    // Also the mode, the check box and the wizard's fields from the core window (a model was read).
    void Aktualisieren() override;
    // As at a run start, keeping the results (the main window's "Balken-Grafik" tab was shown).
    void TabelleVorbereiten();

    // "Assistent [+]" collapsed, "Assistent [-]" expanded.
    void AssistentUmschalten();
    bool AssistentOffen() const;
    void AssistentAnwenden();

    QTabWidget* BalkenGrafikPC;
    QWidget *FormatTS, *BalkenTS;
    QGroupBox* BalkenRG;
    QButtonGroup* BalkenRGKnoepfe;
    QCheckBox* SkalaAutomatischCB;
    QPushButton* TabellenMenuButton;
    QMenu* TabellenPopupMenu;
    QGroupBox* AssistentGB;
    QLineEdit *kVonEdit, *kBisEdit, *BxEdit, *LEdit;
    QPushButton* AssistentAnwendenButton;
    TGitterAnsicht* KlassenTabelle;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Loesen();                     // the core window forgets the widgets
    void BreiteAnwenden();
    QString Modelldatei() const;       // of the main window this window belongs to

    sim::TBalkenGrafikFenster* balken_;
    QWidget* assistentInhalt_;
};

} // namespace simapp
