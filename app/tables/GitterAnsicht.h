#pragma once
// The view of a string grid: cells edited in place, the grid's context menu and keys. Every
// command runs in the core grid; the view forwards the user's selection and shows the result.

#include "tables/GitterModell.h"

#include <QTableView>

#include <map>

class QMenu;
class QPrinter;

namespace simapp {

class TGitterAnsicht : public QTableView {
    Q_OBJECT
public:
    TGitterAnsicht(sim::TStringGridExt& gitter, QWidget* eltern = nullptr);

    sim::TStringGridExt& Gitter() const { return modell_->Gitter(); }
    TGitterModell* Modell() const { return modell_; }

    // The context menu, built in code, its items named after their handlers without "Click"
    // ("KopierenMI" for KopierenClick).
    QMenu* Kontextmenue;
    QAction* Aktion(const char* name) const;
    // The view shows grid column `spalte` at least as wide as the widest of `muster` in its font
    // (the grid's widths are given for a narrower face than the desktop's).
    void Mindestbreite(int spalte, const QStringList& muster);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    void MenueAufbauen();
    // Runs a grid command; a failure is shown in a message box.
    void Befehl(void (sim::TStringGridExt::*befehl)());
    void Uebernehmen();              // counts, headers, widths and selection from the grid
    void BreitenUebernehmen();
    void AuswahlUebernehmen();
    void AuswahlMelden();            // the view's selection into the grid

    TGitterModell* modell_;
    bool uebernehmen_ = false;
    int obersteZeile_ = -1;          // a scroll waiting for the event loop, -1 when none
    std::map<int, int> mindestbreiten_; // grid column -> pixels
};

// Prints the grid on `drucker` with the grid's page layout (landscape when it is wide).
void GitterDrucken(const sim::TStringGridExt& gitter, QPrinter& drucker);

// Installs the desktop clipboard and the window font's text widths for the core grids.
void GitterUmgebungEinrichten();

} // namespace simapp
