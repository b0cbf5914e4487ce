#include "Programm.h"

#include "EinstellungenFormular.h"
#include "HauptFormular.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace simapp {

bool QtUebersetzungLaden(QApplication& anwendung, QTranslator& uebersetzer)
{
    // The program speaks German whatever the desktop's language is.
    if (!uebersetzer.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return anwendung.installTranslator(&uebersetzer);
}

bool AnzeigeVorhanden()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

TProgramm::TProgramm(const QStringList& argumente)
{
    QApplication::setApplicationName(QStringLiteral("Simulation"));
    QApplication::setApplicationDisplayName(QStringLiteral("Simulation"));

    haupt_ = std::make_unique<THauptFormular>();
    // The windows of later steps (identifier, interpolation, scan, properties, direction field)
    // come here. A model named on the command line is opened where the vector field window is
    // created: after the main window, before the remaining windows.
    if (!argumente.isEmpty()) haupt_->ModellOeffnen(argumente.first());
    // Then measuring, function graph, table-to-graph and Pascal windows; then the settings dialog.
    // It keeps the globals as they are: a model opened above may have set them.
    haupt_->SetzeEinstellungenFormular(new TEinstellungenFormular(haupt_.get()));
    // Then the function table editor, the background and the progress windows.
}

TProgramm::~TProgramm() = default;

} // namespace simapp
