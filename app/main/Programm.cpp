#include "main/Programm.h"

#include "sheet/BlockWidgets.h"
#include "dialogs/EinstellungenFormular.h"
#include "main/HauptFormular.h"
#include "editors/PascalFormular.h"
#include "tables/InterpolationsFormular.h"
#include "tables/TafelFormular.h"
#include "Blocktypen.h"

#include <QApplication>
#include <QLibrary>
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

namespace {

// Qt's X11 plugin aborts the process when the X server that DISPLAY names cannot be reached (a
// stale DISPLAY, an X server that has ended): ask the X library first. When the library cannot be
// loaded, Qt decides.
bool XServerErreichbar()
{
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Verbinden = void* (*)(const char* anzeige, int* bildschirm);
    using Fehler = int (*)(void* verbindung);
    using Trennen = void (*)(void* verbindung);
    const auto verbinden = reinterpret_cast<Verbinden>(xcb.resolve("xcb_connect"));
    const auto fehler = reinterpret_cast<Fehler>(xcb.resolve("xcb_connection_has_error"));
    const auto trennen = reinterpret_cast<Trennen>(xcb.resolve("xcb_disconnect"));
    if (!verbinden || !fehler || !trennen) return true;
    void* verbindung = verbinden(nullptr, nullptr); // never null; a failed one reports its error
    const bool erreichbar = fehler(verbindung) == 0;
    trennen(verbindung);
    return erreichbar;
}

} // namespace

bool AnzeigeVorhanden()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") && XServerErreichbar();
}

TProgramm::TProgramm(const QStringList& argumente)
{
    QApplication::setApplicationName(QStringLiteral("Simulation"));
    // No display name: Qt would append it to every window's caption ("Einstellungen — Simulation").

    sim::AlleBlocktypenEintragen();
    AlleBlockInhalteEintragen();
    haupt_ = std::make_unique<THauptFormular>();
    haupt_->BezeichnerWaehlenFormular();
    new TInterpolationsFormular(*haupt_, haupt_.get());
    haupt_->ScanFormular();
    haupt_->EigenschaftenFormular();
    haupt_->RichtungsfeldFormular();
    // A model named on the command line is opened where the vector field window is created: after
    // the main window, before the remaining windows.
    haupt_->VektorfeldFormular();
    if (!argumente.isEmpty()) haupt_->ModellOeffnen(argumente.first());
    // Then measuring, function graph, table-to-graph and Pascal windows; then the settings dialog.
    haupt_->MessenFormular();
    haupt_->GraphenFormular();
    new TPascalFormular(haupt_->Dokument(), haupt_.get());
    // It keeps the globals as they are: a model opened above may have set them.
    haupt_->SetzeEinstellungenFormular(new TEinstellungenFormular(haupt_->Dokument(), haupt_.get()));
    new TTafelFormular(*haupt_, haupt_.get());
    // Then the progress window (the background dialog is made by the graphics windows on first use).
}

TProgramm::~TProgramm() = default;

} // namespace simapp
