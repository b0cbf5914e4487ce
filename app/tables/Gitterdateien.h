#pragma once
// The table files of the function-table editor and the interpolation window: the folder their
// file dialogs start in (the last file either of them saved or read support points from), and
// saving a grid the way both do it.

#include <QString>

class QWidget;

namespace sim {
class TStringGridExt;
}

namespace simapp {

// The file last remembered ("" before the first) and the folder to start in (the program's first).
QString& LetzteGitterdatei();
QString GitterdateiOrdner();

// "speichern ...": the save dialog with the workbook and CSV filters, then GitterSpeichern.
void GitterSpeichernDialog(QWidget* fenster, sim::TStringGridExt& gitter);
// Saves under `datei` as filter entry `filter` says (a bare name gets ".xls" or ".csv"); the
// window's caption becomes the file, which is remembered. False after a message.
bool GitterSpeichern(QWidget* fenster, sim::TStringGridExt& gitter, const QString& datei, int filter);

} // namespace simapp
