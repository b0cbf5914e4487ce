// The pictures of the README: the main window with a model opened, once on its construction sheet,
// once on the time graph and once on the table after a run. Not a test: run it under a real X
// server through scripts/readme-screenshots, which saves docs/bilder/*.png.
//   readme-bilder ORDNER MODELL.SML

#include "common/Dialoge.h"
#include "main/Ansichten.h"
#include "main/HauptFormular.h"
#include "main/Laufleiste.h"
#include "main/Programm.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <clocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: readme-bilder FOLDER MODEL.SML (under xvfb-run -a)\n");
        return 2;
    }
    if (!simapp::AnzeigeVorhanden()) {
        std::fprintf(stderr, "readme-bilder: no display found; run it through scripts/readme-screenshots\n");
        return 2;
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTranslator uebersetzer;
    simapp::QtUebersetzungLaden(app, uebersetzer);
    const QString ordner = QString::fromLocal8Bit(argv[1]);

    // A message would wait for a click nobody makes: print it and fail.
    bool ok = true;
    simapp::Dialoge().Meldung = [&ok](QWidget*, const QString& titel, const QString& text) {
        std::fprintf(stderr, "readme-bilder: message \"%s\": %s\n", qPrintable(titel), qPrintable(text));
        ok = false;
    };
    simapp::TProgramm programm({QString::fromLocal8Bit(argv[2])});
    simapp::THauptFormular& hf = programm.Hauptformular();
    hf.resize(900, 620);
    hf.show();
    if (!QTest::qWaitForWindowExposed(&hf)) return 1;
    QTest::qWait(300);

    simapp::TAnsichten& ansichten = hf.Ansichten();
    const auto bild = [&](QWidget* seite, const char* name) {
        ansichten.PageControl1->setCurrentWidget(seite);
        QTest::qWait(300);
        if (!hf.grab().save(ordner + "/" + name + ".png")) {
            std::fprintf(stderr, "readme-bilder: %s.png not saved\n", name);
            ok = false;
        }
    };
    bild(ansichten.KonstruktionTS, "blatt");
    hf.Laufleiste().StartButton->click();
    QTest::qWait(500);
    bild(ansichten.ZeitGrafikTS, "grafik");
    bild(ansichten.TabelleTS, "tabelle");
    return ok ? 0 : 1;
}
