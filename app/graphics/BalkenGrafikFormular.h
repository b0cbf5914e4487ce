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
    TBalkenGrafikFormular(sim::TBalkenGrafikFenster& fenster, TFormulardienste& dienste, QWidget* eltern = nullptr);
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
    // A change of the window's settings as an edit of the document; `setzen` is applied to the
    // window found by caption at the time (to `neu`, or back to `alt` when undone).
    template <class T> void Aendern(T neu, T alt, void (*setzen)(sim::TBalkenGrafikFenster&, const T&));

    sim::TBalkenGrafikFenster* balken_;
    QWidget* assistentInhalt_;
};

} // namespace simapp
