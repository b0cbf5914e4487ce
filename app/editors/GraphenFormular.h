#pragma once
// The graph editor ("Graphen darstellen"): a data file as a curve and as a table. The user zooms
// and shifts the view, drags a sample with the mouse or types it in the table, opens and saves
// data files and the picture; opened from a function-graph block, "Übernehmen" gives the block
// the samples. Other windows hand their data files to it with GraphenLaden.

#include "common/QtZeichenflaeche.h"
#include "output/Graphenbearbeitung.h"
#include "output/Grapheneditor.h"

#include <QString>
#include <QWidget>

#include <array>

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;

namespace sim {
class TDokument;
}

namespace simapp {

class TFormulardienste;
class TGraphBild;
class TGraphTabelle;

class TGraphenFormular : public QWidget, public sim::TGraphenFenster {
    Q_OBJECT
public:
    // A window of its own, owned by `eltern`; the graph editor of the services' document while it lives.
    explicit TGraphenFormular(TFormulardienste& dienste, QWidget* eltern = nullptr);
    ~TGraphenFormular() override;

    // sim::TGraphenFenster: the round button of a function-graph block.
    void GraphBearbeiten(sim::TFunktionsGraph& block, const std::string& datei) override;

    // Shows the data file `datei` with no block attached (a block the editor was opened for is
    // let go); false after a message, or when the user kept the unsaved changes of the file shown.
    bool GraphenLaden(const QString& datei);
    // Shows the editor with what it holds.
    void Zeigen();

    sim::TGrapheneditor& Editor() { return editor_; }
    TQtZeichenflaeche& Flaeche() { return flaeche_; }

    // "Graphen" menu.
    bool DateiOeffnen();
    bool DateiSpeichern();
    bool DateiSpeichernUnter();
    // Writes the samples to `datei`; false after a message.
    bool SpeichernNach(const QString& datei);
    // ".jpg"/".JPG" as JPEG, anything else as bitmap; false when writing failed.
    bool BildSpeichern(const QString& datei);
    void BildKopieren();
    void BildDrucken(QPrinter& drucker);
    // The edited block takes the samples; the editor closes.
    void Uebernehmen();

    QMenuBar* Hauptmenue;
    QMenu* GraphenMenu;
    QAction *DateiOeffnenMI, *DateiSpeichernMI, *DateiSpeichernUnterMI, *BildSpeichernMI, *BildKopierenMI, *BildDruckenMI;
    QTabWidget* PageControl1;
    QWidget* GraphTS;
    QWidget* TabelleTS;
    QWidget* GrafikImage; // the picture of the curve, which takes the mouse
    QTableWidget* ValueListEditor1;
    QLineEdit* DeltaEdit;
    QToolButton *VerschiebenLinksSB, *VerschiebenRechtsSB, *VerschiebenObenSB, *VerschiebenUntenSB;
    QToolButton *ExpandXSB, *CompressXSB, *ExpandYSB, *CompressYSB, *ZoomInSB, *ZoomOutSB;
    QToolButton* DefaultSB;
    QTableView* GraphSG;
    QPushButton* UebernehmenButton;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    friend class TGraphBild;
    // Reads `datei` into the editor and shows it in the curve, the list and the table.
    bool Laden(const QString& datei);
    // Unsaved changes: saved, dropped, or kept (false: the user cancelled).
    bool AenderungenGesichert();
    void Neuzeichnen();
    void EigenschaftenZeigen();
    // The table's top row follows the view.
    void TabelleRollen();
    void ZoomKnopf(QToolButton* knopf, bool gedrueckt);
    sim::TGrapheneditor::TZoom Zoom() const;
    // A sample changed by the mouse: the table shows and selects it.
    void ZeileZeigen(int index);
    // Where the file dialogs start: the model's folder, else the program's.
    QString Startordner() const;
    sim::TGraphenBearbeitung& Bearbeitung();

    sim::TDokument& dokument_;                // taken once: the form may outlive the services
    sim::TGrapheneditor editor_;
    TQtZeichenflaeche flaeche_;
    TGraphTabelle* tabelle_;
    std::array<QToolButton*, 6> zoomKnoepfe_{};
};

} // namespace simapp
