#include "Blocktypen.h"
#include "main/HauptFormular.h"
#include "main/Programm.h"
#include "Stapellauf.h"

#include <QApplication>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    sim::AlleBlocktypenEintragen();
    // The headless runner is decided before any Qt application exists: it loads no GUI platform
    // and needs no display.
    const std::vector<std::string> stapel(argv + 1, argv + argc);
    if (sim::StapelAufruf(stapel)) return sim::Stapellauf(stapel, std::cout, std::cerr);

    // Without a display Qt aborts with a long diagnostic; say what is missing in one line instead.
    if (!simapp::AnzeigeVorhanden()) {
        const QByteArray anzeige = qgetenv("DISPLAY");
        const QByteArray grund = anzeige.isEmpty() ? QByteArray("DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt")
                                                   : "der X-Server von DISPLAY=" + anzeige + " antwortet nicht";
        std::fprintf(stderr,
                     "simulation: kein Bildschirm gefunden (%s); auf einem Desktop starten oder so: "
                     "xvfb-run -a simulation\n",
                     grund.constData());
        return 2;
    }

    QApplication app(argc, argv);
    // QApplication adopts the desktop's LC_NUMERIC; the program's numbers always use ".".
    std::setlocale(LC_NUMERIC, "C");

    QTranslator uebersetzer;
    simapp::QtUebersetzungLaden(app, uebersetzer);

    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    simapp::TProgramm programm(argumente);
    programm.Hauptformular().show();
    return app.exec();
}
