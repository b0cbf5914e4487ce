#pragma once
// The menu bar of the main window: "Simulation" (the model files, the recent models, the
// settings, quitting), "Bearbeiten" (undo, redo and the sheet's selection), "Funktions-Graphen", "Felder", "Grafiken", "Ansicht" and "Hilfe". It only
// builds the items; the main window connects them to its parts.

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace simapp {

class TMenues : public QObject {
    Q_OBJECT
public:
    explicit TMenues(QMenuBar* leiste);

    QMenu* SimulationMenu;
    QAction* OeffnenMI;
    QAction* SpeichernUnterMI;
    QAction* SpeichernMI;
    QAction* AllesSchliessenMI;
    QMenu* ZuletztMenu;
    QAction* EinstellungenMI;
    // Checked: long runs are compiled to machine code before they start (when libgccjit is there).
    QAction* UebersetzenMI;
    QAction* BeendenMI;
    QMenu* BearbeitenMenu;
    QAction* RueckgaengigMI;
    QAction* WiederholenMI;
    QAction* AusschneidenMI;
    QAction* KopierenMI;
    QAction* EinfuegenMI;
    QAction* AuswahlLoeschenMI;
    QAction* AllesAuswaehlenMI;
    QMenu* FunktionsGraphenMenu;
    QAction* FunktionsGraphZeigenMI;
    QAction* ScannenMI;
    QAction* MessenMI;
    QAction* AusTabelleMI;
    QMenu* FelderMenu;
    QAction* RichtungsfeldMI;
    QAction* VektorfeldMI;
    QMenu* GrafikenMenu;
    QAction* NeuesZeitGrafikFensterMI;
    QAction* NeuesXYGrafikFensterMI;
    QAction* NeuesBalkenGrafikFensterMI;
    QMenu* AnsichtMenu;
    QMenu* HilfeMenu;
    QAction* OnlineHilfeMI;
    QAction* UeberMI;
};

} // namespace simapp
