#pragma once
// The table windows that bring tabular data into the model: the base window with its spreadsheet
// grid, "Datei" menu (open a workbook, database or CSV file; save as workbook or CSV) and table
// name box, and its two variants: one that writes marked cells as a function data file for the
// graph editor, one that hands marked cells to a record block.

#include "output/CalcGrid.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace simapp {

class TGitterAnsicht;

class TTabellenGrundFormular : public QWidget {
    Q_OBJECT
public:
    explicit TTabellenGrundFormular(QWidget* eltern = nullptr);
    ~TTabellenGrundFormular() override;   // the view goes before the grid it shows

    sim::TCalcGrid Gitter{30, 100};
    TGitterAnsicht* Tabelle;
    QMenuBar* Hauptmenue;
    QMenu* DateiMenu;
    QAction* OeffnenMI;
    QAction* SpeichernMI;
    QComboBox* TabellenNamenCB;
    QWidget* UntenPanel;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* SpeichernButton;

    // The last table file opened or saved here ("" before the first).
    QString Tabellendatei() const { return datei_; }

    // "öffnen ..." and "speichern ..." with the file chosen; false after a message.
    bool Oeffnen(const QString& datei);
    bool SpeichernUnter(const QString& datei, int filter);
    void OeffnenClick();
    void SpeichernClick();
    // After saving (the record block clears its modified mark).
    std::function<void()> NachSpeichern;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    // Back to 28 x 101 grid cells, empty, no table name box.
    void GitterZuruecksetzen();
    QString Ordner() const;

private:
    void TabelleWaehlen(int index);

    QString datei_;
    bool namenFuellen_ = false;
};

// "Funktions-Graphen" -> "aus Tabelle...": marked numbers become a function data file.
class TTabellenGraphFormular : public TTabellenGrundFormular {
    Q_OBJECT
public:
    explicit TTabellenGraphFormular(QWidget* eltern = nullptr);

    QLineEdit* xMinEdit;
    QLineEdit* xMaxEdit;

    // Writes the marked cells as a data file; false after a message.
    bool AlsGraphSpeichern(const QString& datei);
    // The graph editor loads and shows the file (with no function-graph block attached).
    std::function<void(const QString& datei)> GraphZeigen;
};

// Opened by a record block: the marked block becomes the block's records.
class TTabellenRecordFormular : public TTabellenGrundFormular {
    Q_OBJECT
public:
    explicit TTabellenRecordFormular(QWidget* eltern = nullptr);

    // The record block being edited takes the grid and its marked block; the window then closes.
    std::function<void(const sim::TCalcGrid& gitter, const sim::TGitterRechteck& markiert)> Uebernehmen;
    // The record block's file label; when it is not "*.xls" a changed grid offers to be saved.
    std::function<QString()> Dateilabel;
    // After closing: the record block refreshes its view and is forgotten.
    std::function<void()> Geschlossen;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
};

} // namespace simapp
