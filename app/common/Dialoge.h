#pragma once
// The program's message boxes go through these hooks, so that tests can read a message or answer a
// question without a blocking modal loop. The defaults show Qt message boxes.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QPrinter;
class QWidget;

namespace simapp {

struct TDialoge {
    // An information or error message with an OK button.
    std::function<void(QWidget* eltern, const QString& titel, const QString& text)> Meldung;
    // A question; returns the button the user chose (Escape gives the escape button, Cancel
    // when the buttons have one).
    std::function<QMessageBox::StandardButton(QWidget* eltern, const QString& titel, const QString& text,
                                              QMessageBox::StandardButtons knoepfe)>
        Frage;
    // The file dialogs: a file to open or to save as, starting at `vorschlag` (a folder or a file),
    // with a filter such as "Simulation-Dateien (*.sml *.SML)"; "" when the user cancelled. The
    // save dialog asks nothing about existing files: the program does.
    std::function<QString(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter)>
        DateiOeffnen;
    std::function<QString(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter)>
        DateiSpeichern;
    // The printer setup for `drucker`; false when the user cancelled.
    std::function<bool(QWidget* eltern, QPrinter& drucker)> Drucker;
    // The save dialog with a choice of file kinds, one filter entry each; `gewaehlt` gets the
    // 1-based entry the user chose (a name typed without extension takes that kind).
    std::function<QString(QWidget* eltern, const QString& titel, const QString& vorschlag, const QStringList& filter,
                          int& gewaehlt)>
        DateiSpeichernAls;
};

// The one set of hooks; Standarddialoge() restores the Qt message boxes.
TDialoge& Dialoge();
void Standarddialoge();

// Shorthands through the hooks.
void Meldung(QWidget* eltern, const QString& text, const QString& titel = QStringLiteral("Simulation"));
// The message of a caught failure: German also for memory exhaustion and system errors.
void Meldung(QWidget* eltern, const std::exception& fehler);
QMessageBox::StandardButton Frage(QWidget* eltern, const QString& titel, const QString& text,
                                  QMessageBox::StandardButtons knoepfe);
// The folder a file of this kind ("Modelle", "Tabellen", "Bilder") was last chosen in through a
// file dialog, kept in the program's settings across starts; the user's documents folder (or home)
// before the first choice and when that folder is gone.
QString LetzterOrdner(const QString& art);
// Remembers the folder of `datei` for its kind.
void OrdnerMerken(const QString& art, const QString& datei);

// True when `datei` does not exist, or the user answered "Datei existiert bereits. Überschreiben?"
// with OK. The save dialogs ask nothing themselves: the name may still get its extension after them.
bool UeberschreibenErlaubt(QWidget* eltern, const QString& datei);

} // namespace simapp
