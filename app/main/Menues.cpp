#include "main/Menues.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace simapp {

namespace {

QAction* Eintrag(QMenu* menue, const QString& text, const char* name, const QKeySequence& taste = {})
{
    QAction* a = menue->addAction(text);
    a->setObjectName(name);
    a->setShortcut(taste);
    return a;
}

QMenu* Menue(QMenuBar* leiste, const QString& text, const char* name)
{
    QMenu* menue = leiste->addMenu(text);
    menue->setObjectName(name);
    return menue;
}

} // namespace

TMenues::TMenues(QMenuBar* leiste) : QObject(leiste)
{
    SimulationMenu = Menue(leiste, "Simulation", "SimulationMenu");
    OeffnenMI = Eintrag(SimulationMenu, "öffnen", "OeffnenMI", QKeySequence(Qt::CTRL | Qt::Key_O));
    SpeichernUnterMI = Eintrag(SimulationMenu, "speichern unter ...", "SpeichernUnterMI", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    SpeichernMI = Eintrag(SimulationMenu, "speichern", "SpeichernMI", QKeySequence(Qt::CTRL | Qt::Key_S));
    AllesSchliessenMI = Eintrag(SimulationMenu, "alles schließen", "AllesSchliessenMI");
    ZuletztMenu = SimulationMenu->addMenu("zuletzt geöffnet");
    ZuletztMenu->setObjectName("ZuletztMenu");
    SimulationMenu->addSeparator();
    EinstellungenMI = Eintrag(SimulationMenu, "Einstellungen", "EinstellungenMI");
    UebersetzenMI = Eintrag(SimulationMenu, "Schritte übersetzen", "UebersetzenMI");
    UebersetzenMI->setCheckable(true);
    SimulationMenu->addSeparator();
    BeendenMI = Eintrag(SimulationMenu, "beenden", "BeendenMI", QKeySequence(Qt::CTRL | Qt::Key_Q));

    BearbeitenMenu = Menue(leiste, "Bearbeiten", "BearbeitenMenu");
    RueckgaengigMI = Eintrag(BearbeitenMenu, "rückgängig", "RueckgaengigMI", QKeySequence(Qt::CTRL | Qt::Key_Z));
    WiederholenMI = Eintrag(BearbeitenMenu, "wiederholen", "WiederholenMI", QKeySequence(Qt::CTRL | Qt::Key_Y));
    WiederholenMI->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    BearbeitenMenu->addSeparator();
    AusschneidenMI = Eintrag(BearbeitenMenu, "ausschneiden", "AusschneidenMI", QKeySequence(Qt::CTRL | Qt::Key_X));
    KopierenMI = Eintrag(BearbeitenMenu, "kopieren", "KopierenMI", QKeySequence(Qt::CTRL | Qt::Key_C));
    EinfuegenMI = Eintrag(BearbeitenMenu, "einfügen", "EinfuegenMI", QKeySequence(Qt::CTRL | Qt::Key_V));
    AuswahlLoeschenMI = Eintrag(BearbeitenMenu, "löschen", "AuswahlLoeschenMI", QKeySequence(Qt::Key_Delete));
    BearbeitenMenu->addSeparator();
    AllesAuswaehlenMI = Eintrag(BearbeitenMenu, "alles auswählen", "AllesAuswaehlenMI", QKeySequence(Qt::CTRL | Qt::Key_A));

    FunktionsGraphenMenu = Menue(leiste, "Funktions-Graphen", "FunktionsGraphenMenu");
    FunktionsGraphZeigenMI = Eintrag(FunktionsGraphenMenu, "zeigen / bearbeiten...", "FunktionsGraphZeigenMI");
    ScannenMI = Eintrag(FunktionsGraphenMenu, "scannen...", "ScannenMI");
    MessenMI = Eintrag(FunktionsGraphenMenu, "messen...", "MessenMI");
    AusTabelleMI = Eintrag(FunktionsGraphenMenu, "aus Tabelle...", "AusTabelleMI");

    FelderMenu = Menue(leiste, "Felder", "FelderMenu");
    RichtungsfeldMI = Eintrag(FelderMenu, "Richtungsfeld ...", "RichtungsfeldMI");
    VektorfeldMI = Eintrag(FelderMenu, "Vektorfeld...", "VektorfeldMI");

    GrafikenMenu = Menue(leiste, "Grafiken", "GrafikenMenu");
    NeuesZeitGrafikFensterMI = Eintrag(GrafikenMenu, "neues Zeit-Grafik-Fenster", "NeuesZeitGrafikFensterMI");
    NeuesXYGrafikFensterMI = Eintrag(GrafikenMenu, "neues XY-Grafik-Fenster", "NeuesXYGrafikFensterMI");
    NeuesBalkenGrafikFensterMI = Eintrag(GrafikenMenu, "neues BalkenGrafik-Fenster", "NeuesBalkenGrafikFensterMI");

    AnsichtMenu = Menue(leiste, "Ansicht", "AnsichtMenu");

    HilfeMenu = Menue(leiste, "Hilfe", "HilfeMenu");
    OnlineHilfeMI = Eintrag(HilfeMenu, "Online-Hilfe", "OnlineHilfeMI");
    UeberMI = Eintrag(HilfeMenu, "über Simulation", "UeberMI");
}

} // namespace simapp
