#include "HauptFormular.h"
#include "Programm.h"

#include <QApplication>
#include <QTranslator>

#include <clocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Without a display Qt aborts with a long diagnostic; say what is missing in one line instead.
    if (!simapp::AnzeigeVorhanden()) {
        const QByteArray anzeige = qgetenv("DISPLAY");
        if (anzeige.isEmpty())
            std::fprintf(stderr, "simulation: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                                 "start it on a desktop, or as: xvfb-run -a simulation\n");
        else
            std::fprintf(stderr, "simulation: no display found (the X server of DISPLAY=%s does not answer); "
                                 "start it on a desktop, or as: xvfb-run -a simulation\n", anzeige.constData());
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
