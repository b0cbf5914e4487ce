#include "main/ZuletztGeoeffnet.h"

#include <QFileInfo>
#include <QSettings>

namespace simapp {

namespace {

const QString Schluessel = QStringLiteral("ZuletztGeoeffnet");

QSettings Einstellungen() { return QSettings(QStringLiteral("Simulation"), QStringLiteral("Simulation")); }

} // namespace

TZuletztGeoeffnet::TZuletztGeoeffnet()
{
    dateien_ = Einstellungen().value(Schluessel).toStringList();
    while (dateien_.size() > Hoechstzahl) dateien_.removeLast();
}

void TZuletztGeoeffnet::Hinzufuegen(const QString& datei)
{
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    dateien_.removeAll(pfad);
    dateien_.prepend(pfad);
    while (dateien_.size() > Hoechstzahl) dateien_.removeLast();
    Speichern();
}

void TZuletztGeoeffnet::Entfernen(const QString& datei)
{
    if (dateien_.removeAll(QFileInfo(datei).absoluteFilePath()) > 0) Speichern();
}

void TZuletztGeoeffnet::Speichern() const { Einstellungen().setValue(Schluessel, dateien_); }

} // namespace simapp
