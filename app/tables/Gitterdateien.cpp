#include "tables/Gitterdateien.h"

#include "common/Dialoge.h"
#include "tables/Tabellendialoge.h"
#include "output/StringGridExt.h"
#include "tables/Tabellenspeichern.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace simapp {

QString& LetzteGitterdatei()
{
    static QString datei;
    return datei;
}

QString GitterdateiOrdner()
{
    const QString& datei = LetzteGitterdatei();
    return datei.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(datei).absolutePath();
}

void GitterSpeichernDialog(QWidget* fenster, sim::TStringGridExt& gitter)
{
    int filter = 1;
    const QString datei = Tabellendialoge().Speichern(fenster, GitterdateiOrdner(), {"EXCEL-Tabelle (*.xls *.XLS)", "CSV-Datei (*.csv *.CSV)"}, filter);
    if (!datei.isEmpty()) GitterSpeichern(fenster, gitter, datei, filter);
}

bool GitterSpeichern(QWidget* fenster, sim::TStringGridExt& gitter, const QString& datei, int filter)
{
    const std::string name = sim::TabellenDateiname(datei.toStdString(), filter);
    try {
        sim::TabelleSpeichern(gitter, name);
    } catch (const std::exception& fehler) {
        Meldung(fenster, QString::fromUtf8(fehler.what()));
        return false;
    }
    LetzteGitterdatei() = QString::fromStdString(name);
    fenster->setWindowTitle(LetzteGitterdatei());
    return true;
}

} // namespace simapp
