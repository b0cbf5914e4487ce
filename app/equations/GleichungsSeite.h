#pragma once
// The main window's "Gleichungen" tab: the model as a typeset listing (time interval, constants,
// equations, state blocks, graphs, tables) in a picture with a vertical scroll bar, and the
// buttons that list it anew, print it and copy it as plain text.

#include "listing/Gleichungsdokument.h"

#include <QWidget>

#include <memory>

class QPrinter;
class QPushButton;
class QScrollBar;

namespace sim {
class TDokument;
}

namespace simapp {

class TFormulardienste;
class TQtLeinwand;

class TGleichungsSeite : public QWidget {
    Q_OBJECT
public:
    // Fills the tab page `seite` for the document of `dienste`.
    TGleichungsSeite(TFormulardienste& dienste, QWidget* seite);
    ~TGleichungsSeite() override;

    QPushButton* GleichungenAnzeigenButton;
    QPushButton* GleichungenDruckenButton;
    QPushButton* GleichungenKopierenButton;
    QWidget* GleichungenBild;          // the picture the lines are drawn in
    QScrollBar* GleichungenScrollBar;  // its position is the first line shown

    // "Gleichungen anzeigen": lists the model for the picture's width and shows it from the top.
    // A failure is told in a message and leaves the picture empty. False then.
    bool Anzeigen();
    // "Gleichungen drucken...": the printer setup, then Drucken on the printer chosen.
    void DruckenDialog();
    // Lists the model onto pages of `drucker` (a document of its own: the screen's is left as
    // it is). A listing that fails starts no job; a failure while drawing aborts it. Either is
    // told in a message; false then. After a print the picture shows the listing too.
    bool Drucken(QPrinter& drucker);
    // The model's listing as plain text to the clipboard, one line per line of the listing
    // (not broken at the picture's width).
    void Kopieren();
    // Empties the picture (the model went).
    void Leeren();

    // The listing shown.
    const sim::TGleichungsDokument& Dokument() const { return dok_; }
    bool Gezeigt() const { return gezeigt_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Zeichnen();   // the picture's paint event
    bool Auflisten(sim::TGleichungsDokument& dok);

    TFormulardienste& dienste_;
    sim::TDokument& dokument_;                        // taken once: the page may outlive the services
    std::unique_ptr<TQtLeinwand> leinwand_;           // measures on the picture
    sim::TGleichungsDokument dok_;
    bool gezeigt_ = false;
};

} // namespace simapp
