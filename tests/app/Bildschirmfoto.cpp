// Pictures of the main window for a look by eye: the window, the window with its "Simulation" and
// "Hilfe" menus opened, the settings dialog, a small wired model on the construction sheet with
// its properties window and identifier dialog, the "Tabelle" tab after a run of a table block and
// the table-to-graph window, the "Balken-Grafik" tab after a run of a bar graph (picture and
// "Format" page), the "Gleichungen" tab of that model (also printed to a PDF file), the "*.txt" tab
// with a formatted text, the help window with the contents and a block's page, and the graph
// editor after a sample was dragged (curve and table) with the function-graph block that took the
// samples, the scan window with a drawn curve framed and its colour picked, the background dialog
// and the xy window with that picture as background under a vector field, and the direction field
// dialog with the time window it drew into, each saved as PNG. Run under a real X server:
// xvfb-run -a bildschirmfoto /tmp/hauptfenster

#include "graphics/BalkenGrafikFormular.h"
#include "dialogs/BezeichnerWaehlenFormular.h"
#include "common/Dialoge.h"
#include "graphics/Grafikverwaltung.h"
#include "dialogs/EigenschaftenFormular.h"
#include "dialogs/EinstellungenFormular.h"
#include "equations/GleichungsSeite.h"
#include "dialogs/HilfeFormular.h"
#include "editors/Dokumentationseditor.h"
#include "persistence/Formattext.h"
#include "editors/GraphenFormular.h"
#include "dialogs/FeldFormulare.h"
#include "graphics/Bildansicht.h"
#include "graphics/GrafikFormular.h"
#include "graphics/HintergrundFormular.h"
#include "graphics/ScanFormular.h"
#include "measuring/MessenFormular.h"
#include "measurement/CommElement.h"
#include "instruments/InstrumentSimulators.h"
#include "main/Ansichten.h"
#include "main/HauptFormular.h"
#include "main/Laufleiste.h"
#include "main/Menues.h"
#include "model/befehle/Anlegen.h"
#include "sheet/Konstruktionsblatt.h"
#include "main/Programm.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/Konstruktion.h"
#include "tables/TabellenGrundFormular.h"
#include "tables/TabellenSeite.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "output/BalkenGrafikFenster.h"
#include "output/BalkenGraph.h"
#include "output/Funktionsdatei.h"
#include "output/FunktionsGraph.h"
#include "output/Tabelle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTest>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTranslator>

#include <clocale>
#include <cmath>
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

    // A message would wait for a click nobody makes: print it instead.
    simapp::Dialoge().Meldung = [](QWidget*, const QString& titel, const QString& text) {
        std::fprintf(stderr, "bildschirmfoto: message \"%s\": %s\n", qPrintable(titel), qPrintable(text));
    };
    simapp::TProgramm programm({});
    simapp::THauptFormular& hf = programm.Hauptformular();
    hf.show();
    if (!QTest::qWaitForWindowExposed(&hf)) return 1;
    QTest::qWait(200);
    bool ok = hf.grab().save(praefix + ".png");

    // The window with one menu dropped down, painted together into one picture.
    for (QMenu* menue : {hf.Menues().SimulationMenu, hf.Menues().HilfeMenu}) {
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

    // The road of one run: K1 * Z1 in a function, integrated from K2, shown by a display and a
    // statistics block; then the model runs once.
    const auto neu = [&](int typ, int x, int y) -> sim::TBauElement& { return sim::BlockAnlegen(hf.Dokument(), typ, x, y); };
    sim::TBauElement& k1 = neu(sim::TypKonstante, 30, 70);
    sim::TBauElement& z1 = neu(sim::TypZeit, 30, 170);
    sim::TBauElement& f1 = neu(sim::TypFunktion, 180, 100);
    sim::TBauElement& k2 = neu(sim::TypKonstante, 180, 240);
    sim::TBauElement& i1 = neu(sim::TypIntegrierer, 360, 120);
    sim::TBauElement& a1 = neu(sim::TypAnzeige, 540, 120);
    sim::TBauElement& o1 = neu(sim::TypOperator, 540, 240);
    sim::TBauElement& w1 = neu(sim::TypKennwerte, 700, 120);
    static_cast<sim::TEditierbaresElement&>(k1).Memo.Text = "2";
    static_cast<sim::TEditierbaresElement&>(f1).Memo.Text = "K1*Z1";
    static_cast<sim::TEditierbaresElement&>(k2).Memo.Text = "0";
    static_cast<sim::TEditierbaresElement&>(o1).Memo.Text = "*";
    f1.NeuerEingang();
    f1.Resizing();
    const auto verbinde = [](sim::TBauElement& von, sim::TBauElement& nach, int eingang) {
        nach.Verbinden(eingang, von.Ausgaenge[1].get());
    };
    verbinde(k1, f1, 1);
    verbinde(z1, f1, 2);
    verbinde(f1, i1, 1);
    verbinde(k2, i1, 2);
    verbinde(i1, a1, 1);
    verbinde(i1, o1, 1);
    verbinde(i1, o1, 2);
    verbinde(i1, w1, 1);
    hf.Blatt()->Abgleichen();
    hf.Laufleiste().TEndeEdit->setText("1");
    hf.Laufleiste().StartButton->click();
    QTest::qWait(300);
    ok = hf.grab().save(praefix + "-Konstruktion.png") && ok;

    hf.EigenschaftenZeigen(f1);
    simapp::TEigenschaftenFormular* eigenschaften = hf.EigenschaftenFormular();
    if (!QTest::qWaitForWindowExposed(eigenschaften)) return 1;
    QTest::qWait(200);
    ok = eigenschaften->grab().save(praefix + "-Eigenschaften.png") && ok;
    eigenschaften->hide();

    hf.BezeichnerWaehlen(k1);
    simapp::TBezeichnerWaehlenFormular* bezeichner = hf.BezeichnerWaehlenFormular();
    if (!QTest::qWaitForWindowExposed(bezeichner)) return 1;
    QTest::qWait(200);
    ok = bezeichner->grab().save(praefix + "-Bezeichner.png") && ok;
    bezeichner->hide();

    sim::TabellenBlocktypEintragen();
    hf.Schaltung().Hinzufuegen(sim::BlockErzeugen(sim::TypTabelle, 20, 20, "T1"));
    hf.Tabellenseite()->TriggerEdit->setText("100");
    hf.Laufleiste().StartButton->click();
    hf.Ansichten().PageControl1->setCurrentWidget(hf.Ansichten().TabelleTS);
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-Tabelle.png") && ok;

    simapp::TTabellenGraphFormular* ausTabelle = hf.TabellenGraphFormular();
    ausTabelle->Gitter.StrToCells("= 1 + 2;Größe|1,5;50%");
    ausTabelle->show();
    if (!QTest::qWaitForWindowExposed(ausTabelle)) return 1;
    QTest::qWait(200);
    ok = ausTabelle->grab().save(praefix + "-ausTabelle.png") && ok;
    ausTabelle->hide();

    // A bar graph counting 5 (sin(t) + 1) into the wizard's unit classes, steps 0.01 up to t = 20.
    auto& f2 = static_cast<sim::TEditierbaresElement&>(sim::BlockAnlegen(hf.Dokument(), sim::TypFunktion, 180, 300));
    f2.Memo.Text = "5*(sin(" + z1.TypLabel.Bezeichner + ")+1)";
    auto& b1 = static_cast<sim::TBalkenGraph&>(sim::BlockAnlegen(hf.Dokument(), sim::TypBalkenGraph, 330, 300));
    b1.GraphFarbe = sim::FarbeBlau;
    verbinde(z1, f2, 1);
    verbinde(f2, b1, 1);
    hf.Blatt()->Abgleichen();
    auto& balken = static_cast<simapp::TBalkenGrafikFormular&>(hf.Grafiken().Eingebaut(sim::FensterBalken));
    balken.BalkenRGKnoepfe->button(sim::BalkenRelativ)->click();
    balken.AssistentAnwenden();
    balken.yMaxEdit->setText("0.3");
    static_cast<sim::TBalkenGrafikFenster&>(balken.Fenster()).yMaxText = "0.3";
    hf.Laufleiste().deltaTEdit->setText("0.01");
    hf.Laufleiste().TEndeEdit->setText("20");
    hf.Ansichten().PageControl1->setCurrentWidget(hf.Ansichten().BalkenGrafikTS);
    hf.Laufleiste().StartButton->click();
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-Balken.png") && ok;
    balken.AssistentUmschalten();
    balken.BalkenGrafikPC->setCurrentWidget(balken.FormatTS);
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-BalkenFormat.png") && ok;

    // The equations of the whole model after its run.
    hf.Ansichten().PageControl1->setCurrentWidget(hf.Ansichten().GleichungenTS);
    hf.Gleichungsseite()->GleichungenAnzeigenButton->click();
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-Gleichungen.png") && ok;
    // ... and as printed, to a PDF file.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(praefix + "-Gleichungen.pdf");
    ok = hf.Gleichungsseite()->Drucken(drucker) && ok;

    // The documentation: every style of the tool bar, the cursor in the superscript.
    simapp::TDokumentationseditor& doku = *hf.Ansichten().Dokumentation;
    sim::TFormattext text;
    const auto lauf = [&](const char* t, sim::TZeichenformat f) {
        if (f.Schrift.empty()) f.Schrift = "DejaVu Sans";
        if (f.Groesse == 0) f.Groesse = 10;
        text.Anhaengen(t, f);
    };
    text.NeuerAbsatz();
    lauf("Freier Fall", {"DejaVu Serif", 20, true});
    text.NeuerAbsatz();
    lauf("Der Körper fällt ", {});
    lauf("ohne", {"", 0, false, true});
    lauf(" Luftwiderstand: s = ½ g t", {});
    lauf("2", {"", 0, false, false, false, sim::TStellung::Hoch});
    lauf(", mit g = 9,81 m/s", {});
    lauf("2", {"", 0, false, false, false, sim::TStellung::Hoch});
    lauf(". Wasser ist H", {});
    lauf("2", {"", 0, false, false, false, sim::TStellung::Tief});
    lauf("O.", {});
    text.NeuerAbsatz();
    lauf("Wichtig:", {"", 0, true, false, true});
    lauf(" K1 ist die Masse in kg.", {"", 14});
    doku.TextSetzen(text);
    QTextCursor cursor = doku.RichEdit->document()->find(QStringLiteral("t2"));
    cursor.setPosition(cursor.selectionEnd() - 1);
    cursor.setPosition(cursor.selectionEnd() + 1, QTextCursor::KeepAnchor);
    doku.RichEdit->setTextCursor(cursor);
    hf.Ansichten().PageControl1->setCurrentWidget(hf.Ansichten().TextTS);
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-Dokumentation.png") && ok;

    hf.HilfeordnerSetzen(QStringLiteral(SIM_HILFE));
    hf.HilfeInhaltZeigen();
    simapp::THilfeFormular* hilfe = hf.HilfeFormular();
    if (!hilfe || !QTest::qWaitForWindowExposed(hilfe)) return 1;
    QTest::qWait(200);
    ok = hilfe->grab().save(praefix + "-Hilfe.png") && ok;
    hf.HilfeZeigen(i1.Hilfekontext);
    QTest::qWait(200);
    ok = hilfe->grab().save(praefix + "-HilfeBlock.png") && ok;
    // The graph editor with a sampled sine, sample 6 dragged up with the mouse: the curve, and the
    // table with that row selected; then the block, which took the samples, on the sheet.
    QTemporaryDir ordner;
    const QString kurve = ordner.filePath("sinus.dat");
    {
        sim::TFunktionsdaten sinus;
        sinus.xMin = 0;
        sinus.xMax = 6.4L;
        for (int i = 0; i <= 32; ++i) sinus.Werte.push_back(std::sin(i * 0.2L));
        sim::FunktionsdatenSchreiben(kurve.toStdString(), sim::FunktionsdatenAlsText(sinus));
    }
    auto& g1 = static_cast<sim::TFunktionsGraph&>(sim::BlockAnlegen(hf.Dokument(), sim::TypFunktionsGraph, 700, 330));
    verbinde(z1, g1, 1);
    hf.Ansichten().PageControl1->setCurrentWidget(hf.Ansichten().KonstruktionTS);
    hf.Blatt()->Abgleichen();
    simapp::TGraphenFormular* graphen = hf.GraphenFormular();
    graphen->GraphBearbeiten(g1, kurve.toStdString());
    if (!QTest::qWaitForWindowExposed(graphen)) return 1;
    QTest::qWait(200);
    const sim::TGrafik& plot = graphen->Editor().Grafik;
    const QPoint probe(plot.XPixel(6 * 0.2L), plot.YPixel(std::sin(6 * 0.2L)));
    QTest::mouseMove(graphen->GrafikImage, probe);
    QTest::mousePress(graphen->GrafikImage, Qt::LeftButton, {}, probe);
    QTest::mouseRelease(graphen->GrafikImage, Qt::LeftButton, {}, QPoint(probe.x(), plot.YPixel(-0.5L)));
    QTest::qWait(200);
    ok = graphen->grab().save(praefix + "-Graph.png") && ok;
    graphen->PageControl1->setCurrentWidget(graphen->TabelleTS);
    QTest::qWait(200);
    ok = graphen->grab().save(praefix + "-GraphTabelle.png") && ok;
    graphen->Editor().Geaendert = false; // the picture's file stays as written
    graphen->UebernehmenButton->click();
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-FunktionsGraph.png") && ok;

    // A photographed diagram stands in: a blue damped oscillation on a grey grid.
    const QString diagramm = ordner.filePath("diagramm.bmp");
    {
        QImage bild(800, 500, QImage::Format_RGB32);
        bild.fill(QColor(250, 248, 240));
        QPainter maler(&bild);
        maler.setPen(QColor(170, 170, 170));
        for (int x = 60; x <= 760; x += 70) maler.drawLine(x, 40, x, 440);
        for (int y = 40; y <= 440; y += 50) maler.drawLine(60, y, 760, y);
        maler.setPen(QPen(QColor(20, 40, 200), 3));
        QPolygon kurve;
        for (int x = 60; x <= 760; ++x) kurve << QPoint(x, static_cast<int>(240 - 180 * std::exp(-(x - 60) / 300.0) * std::cos((x - 60) / 40.0)));
        maler.drawPolyline(kurve);
        maler.end();
        bild.save(diagramm, "BMP");
    }
    simapp::TScanFormular* scan = hf.ScanFormular();
    scan->resize(1000, 650);
    scan->Zeigen();
    if (!QTest::qWaitForWindowExposed(scan) || !scan->Oeffnen(diagramm)) return 1;
    scan->RahmenLinksSE->setValue(60), scan->RahmenObenSE->setValue(40), scan->RahmenRechtsSE->setValue(760), scan->RahmenUntenSE->setValue(440);
    const sim::TBildanzeige& anzeige = scan->Image1->Anzeige();
    QTest::mouseClick(scan->Image1, Qt::RightButton, {}, QPoint(static_cast<int>(anzeige.AnzeigeX(100)), static_cast<int>(anzeige.AnzeigeY(155))));
    QTest::mouseClick(scan->Image2, Qt::LeftButton, {}, QPoint(75, 75));
    QTest::qWait(200);
    ok = scan->grab().save(praefix + "-Scannen.png") && ok;
    scan->hide();

    // The diagram as background of the xy window, its grid corners on the real rectangle 0..10 x
    // -1..1, and a vector field over it.
    hf.Ansichten().XYGrafikMI->trigger();
    simapp::TGrafikFormular& xy = hf.Grafiken().Eingebaut(sim::FensterXY);
    xy.xMinEdit->setText("-1"), xy.xMaxEdit->setText("11"), xy.yMinEdit->setText("-1.5"), xy.yMaxEdit->setText("1.5");
    xy.Fenster().xMinText = "-1", xy.Fenster().xMaxText = "11", xy.Fenster().yMinText = "-1.5", xy.Fenster().yMaxText = "1.5";
    xy.HintergrundMI->trigger();
    simapp::TBackGroundFormular& hintergrund = hf.Grafiken().Hintergrunddialog();
    hintergrund.OeffnenUndEckenSetzen(diagramm);
    const int ecken[8] = {60, 40, 760, 40, 60, 440, 760, 440};
    for (int i = 0; i < 8; ++i) hintergrund.EckenSE[static_cast<std::size_t>(i)]->setValue(ecken[i]);
    hintergrund.x1Edit->setText("0"), hintergrund.x2Edit->setText("10"), hintergrund.y1Edit->setText("-1"), hintergrund.y2Edit->setText("1");
    hintergrund.resize(1000, 600);
    QTest::mouseClick(hintergrund.Image1, Qt::RightButton, {},
                      QPoint(static_cast<int>(hintergrund.Image1->Anzeige().AnzeigeX(760)), static_cast<int>(hintergrund.Image1->Anzeige().AnzeigeY(440))));
    QTest::qWait(200);
    ok = hintergrund.grab().save(praefix + "-Hintergrund.png") && ok;
    hintergrund.OKButtonClick();
    hf.Menues().VektorfeldMI->trigger();
    simapp::TVektorfeldFormular* vektor = hf.VektorfeldFormular();
    vektor->TermEdit1->setText("-0.3*y");
    vektor->TermEdit2->setText("0.3*x - 1.5");
    vektor->AktivCB->setChecked(true);
    vektor->ColorBox1->setCurrentIndex(vektor->ColorBox1->findText("Rot"));
    QTest::qWait(200);
    ok = vektor->grab().save(praefix + "-Vektorfeld.png") && ok;
    vektor->OKButtonClick();

    hf.Menues().RichtungsfeldMI->trigger();
    simapp::TRichtungsfeldFormular* richtung = hf.RichtungsfeldFormular();
    richtung->TermEdit->setText("t - y");
    richtung->AktivCB->setChecked(true);
    richtung->ColorBox1->setCurrentIndex(richtung->ColorBox1->findText("Marineblau"));
    QTest::qWait(200);
    ok = richtung->grab().save(praefix + "-Richtungsfeld.png") && ok;
    richtung->OKButtonClick();
    hf.Laufleiste().deltaTEdit->setText("0.1");
    hf.Laufleiste().TEndeEdit->setText("10");
    hf.Laufleiste().StartButton->click();
    QTest::qWait(300);
    hf.Ansichten().PageControl1->setCurrentWidget(hf.Ansichten().XYGrafikTS);
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-Vektorfeldgrafik.png") && ok;
    hf.Ansichten().ZeitGrafikMI->trigger();
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-Richtungsfeldgrafik.png") && ok;
    // The measuring window after a series from the simulated board: the memo and the curve; and
    // the sensor blocks on the sheet.
    {
        instruments::BoardSimulator board;
        board.SetValues([](int n) { return 2 + std::sin(n * 0.3); });
        board.StartAnswering();
        simapp::TMessenFormular* messen = hf.MessenFormular();
        messen->Zeigen();
        if (!QTest::qWaitForWindowExposed(messen)) return 1;
        messen->SeriellRB->click();
        messen->CommNamenCB->setEditText(QString::fromStdString(board.SlavePath()));
        messen->CommSensorTypCB->setCurrentText("ctLab");
        emit messen->CommSensorTypCB->activated(messen->CommSensorTypCB->currentIndex());
        messen->SamplePeriodEdit->setText("0,05");
        messen->MessdauerEdit->setText("2");
        messen->StartPauseSB->click();
        QTest::qWait(200);
        ok = messen->grab().save(praefix + "-Messen.png") && ok;
        messen->close();
    }
    auto& c1 = static_cast<sim::TCommElement&>(sim::BlockAnlegen(hf.Dokument(), sim::TypCommElement, 700, 30));
    c1.SensorWaehlen("COM3", "VC820");
    sim::BlockAnlegen(hf.Dokument(), sim::TypGoIOElement, 820, 30);
    hf.Blatt()->Abgleichen();
    QTest::qWait(200);
    ok = hf.grab().save(praefix + "-Sensoren.png") && ok;
    return ok ? 0 : 1;
}
