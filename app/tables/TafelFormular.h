#pragma once
// The function-table editor: the edited block's rows in a larger grid whose typed bounds and
// brackets are also the neighbouring interval's, a row count to change, table files to open and
// save, the interpolation window to fill it, and "Tafel übernehmen" to give the block the rows.

#include "blocks/Tafel.h"
#include "output/StringGridExt.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace sim {
class TDokument;
}

namespace simapp {

class TFormulardienste;
class TGitterAnsicht;

class TTafelFormular : public QWidget, public sim::TTafelFenster {
    Q_OBJECT
public:
    // A window of its own, owned by `eltern`; the table editor of the services' document while it lives.
    TTafelFormular(TFormulardienste& dienste, QWidget* eltern = nullptr);
    ~TTafelFormular() override;

    // sim::TTafelFenster
    void Bearbeiten(const sim::TTafel& block) override;
    void ZeilenSetzen(const sim::TTafelzeilen& zeilen) override;

    sim::TStringGridExt Gitter{5, 2};
    TGitterAnsicht* TafelStringGrid;
    QLabel* IntervallLabel;
    QLabel* FunktionstermLabel;
    QLabel* IntervalleLabel;
    QLineEdit* RowCountEdit;
    QPushButton* AendernButton;
    QPushButton* InterpolationsButton;
    QPushButton* TafelUebernehmenButton;
    QPushButton* AbbrechenButton;
    QMenuBar* Hauptmenue;
    QMenu* DateiMenu;
    QAction* TafelLadenMI;
    QAction* TafelSpeichernMI;

    void TafelLadenClick();
    void TafelSpeichernClick();
    // "öffnen..." and "speichern ..." with the file chosen; false after a message or when nothing
    // was read (an extension the editor does not read).
    bool TafelLaden(const QString& datei);
    bool TafelSpeichern(const QString& datei, int filter);
    void AbbrechenButtonClick();
    void TafelUebernehmenButtonClick();
    void InterpolationsButtonClick();
    void AendernButtonClick();
    // The user typed into cell (spalte, zeile).
    void TafelStringGridSetEditText(int spalte, int zeile);

private:
    sim::TDokument& dokument_;
};

} // namespace simapp
