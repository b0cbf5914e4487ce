// GoogleTest main with the QApplication that every widget test needs.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // Also when started by hand or listed by test discovery without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A simulated USB device stands in for the interface library, which a test machine lacks: a
    // USB sensor block placed by a test lists it instead of telling that the library is missing.
    if (qEnvironmentVariableIsEmpty("SIMULATION_USB_SIM")) qputenv("SIMULATION_USB_SIM", "GoLink");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The program's settings (recent models) go to a folder of this run, not to the user's.
    QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    return RUN_ALL_TESTS();
}
