#pragma once
// What the windows around the main window (graphics windows, the table page, the editors) need of
// it. The main window implements it and hands it to each window it makes; nothing reaches the main
// window by including it.

#include <QPoint>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace sim {
class TDokument;
}

namespace simapp {

class TFormulardienste {
public:
    virtual ~TFormulardienste() = default;
    // The model shown: its circuit, parts, settings and history.
    virtual sim::TDokument& Dokument() = 0;
    // The page of the view tab that holds the built-in graphics window of kind `art` (8, 9, 20).
    virtual QWidget* EingebauteSeite(int art) = 0;
    // The page of the view tab shown now.
    virtual QWidget* SichtbareSeite() = 0;
    // The parent of further top-level windows.
    virtual QWidget* Hauptfenster() = 0;
    // The identifier dialog for a caption other than a block's: `uebernehmen` applies the cleaned
    // text and says whether it was accepted (the dialog stays open after a refusal).
    virtual void BeschriftungWaehlen(const std::string& aktuell, std::function<bool(const std::string&)> uebernehmen,
                                     QPoint ort) = 0;
    // The graph editor shows the data file `datei` (written by the asking window).
    virtual void GraphZeigen(const QString& datei) = 0;
};

} // namespace simapp
