#pragma once
// The file and printer dialogs of the table windows and the table tab, through hooks so that tests
// choose a file or a printer without a modal loop. The defaults show Qt's dialogs.

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace simapp {

struct TTabellendialoge {
    // Returns the chosen file ("" when cancelled); `filter` gets the 1-based filter entry chosen.
    // It asks nothing about an existing file: the caller does (UeberschreibenErlaubt).
    std::function<QString(QWidget* eltern, const QString& ordner, const QStringList& filter, int& gewaehlt)> Speichern;
    std::function<QString(QWidget* eltern, const QString& ordner, const QStringList& filter)> Oeffnen;
    // The printer setup; false when cancelled.
    std::function<bool(QWidget* eltern, QPrinter& drucker)> Drucker;
};

TTabellendialoge& Tabellendialoge();
void Standardtabellendialoge();

} // namespace simapp
