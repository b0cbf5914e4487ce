// Pictures of the main window for a look by eye: the window, the window with its "Simulation" and
// "Hilfe" menus opened, the settings dialog, the "Tabelle" tab after a run of a table block and the
// table-to-graph window, each saved as PNG. Run under a real X server: xvfb-run -a bildschirmfoto /tmp/hauptfenster

#include "EinstellungenFormular.h"
#include "HauptFormular.h"
#include "Programm.h"
#include "TabellenGrundFormular.h"
#include "TabellenSeite.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "output/Tabelle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTranslator>

#include <clocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (!simapp::AnzeigeVorhanden()) {
        std::fprintf(stderr, "bildschirmfoto: no display found; run it as: xvfb-run -a bildschirmfoto PREFIX\n");
        return 2;
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTranslator uebersetzer;
    simapp::QtUebersetzungLaden(app, uebersetzer);
    const QString praefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/hauptfenster");

    simapp::TProgramm programm({});
    simapp::THauptFormular& hf = programm.Hauptformular();
    hf.show();
    if (!QTest::qWaitForWindowExposed(&hf)) return 1;
    QTest::qWait(200);
    bool ok = hf.grab().save(praefix + ".png");

    // The window with one menu dropped down, painted together into one picture.
    for (QMenu* menue : {hf.SimulationMenu, hf.HilfeMenu}) {
        const QRect feld = hf.menuBar()->actionGeometry(menue->menuAction());
        menue->popup(hf.menuBar()->mapToGlobal(feld.bottomLeft()));
        QTest::qWait(200);
        QPixmap bild = hf.grab();
        QPainter maler(&bild);
        maler.drawPixmap(hf.mapFromGlobal(menue->pos()), menue->grab());
        maler.end();
        ok = bild.save(praefix + "-" + menue->title() + ".png") && ok;
        menue->hide();
    }

    simapp::TEinstellungenFormular* einstellungen = hf.EinstellungenFormular();
    einstellungen->Laden();
    einstellungen->show();
    if (!QTest::qWaitForWindowExposed(einstellungen)) return 1;
    QTest::qWait(200);
    ok = einstellungen->grab().save(praefix + "-Einstellungen.png") && ok;
    einstellungen->hide();

    sim::TabellenBlocktypEintragen();
    hf.Schaltung().Hinzufuegen(sim::BlockErzeugen(sim::TypTabelle, 20, 20, "T1"));
    hf.TabellenSeite->TriggerEdit->setText("100");
    hf.StartButton->click();
    hf.PageControl1->setCurrentWidget(hf.TabelleTS);
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-Tabelle.png") && ok;

    simapp::TTabellenGraphFormular* ausTabelle = hf.TabellenGraphFormular();
    ausTabelle->Gitter.StrToCells("= 1 + 2;Größe|1,5;50%");
    ausTabelle->show();
    if (!QTest::qWaitForWindowExposed(ausTabelle)) return 1;
    QTest::qWait(200);
    ok = ausTabelle->grab().save(praefix + "-ausTabelle.png") && ok;
    return ok ? 0 : 1;
}
