#include <QApplication>
#include <QMainWindow>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // QApplication adopts the desktop's LC_NUMERIC; the program's numbers always use ".".
    std::setlocale(LC_NUMERIC, "C");
    QMainWindow fenster;
    fenster.setWindowTitle("Simulation");
    fenster.resize(1000, 600);
    fenster.show();
    return app.exec();
}
