#include "common/Dialoge.h"

#include "base/Meldungstexte.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QGridLayout>
#include <QPrintDialog>
#include <QSpacerItem>

namespace simapp {

namespace {

// A message box sizes itself by its text; a short text ("Simulation\nVersion 1.0") under a
// longer caption would have the window manager cut the caption. The box is made wide enough
// for its caption and the title bar's buttons.
QMessageBox::StandardButton Zeigen(QMessageBox::Icon art, QWidget* eltern, const QString& titel, const QString& text,
                                   QMessageBox::StandardButtons knoepfe)
{
    QMessageBox box(art, titel, text, knoepfe, eltern);
    if (auto* raster = qobject_cast<QGridLayout*>(box.layout())) {
        const int breite = box.fontMetrics().horizontalAdvance(titel) + 160;
        raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), raster->rowCount(), 0, 1,
                        raster->columnCount());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

TDialoge QtDialoge()
{
    TDialoge d;
    d.Meldung = [](QWidget* eltern, const QString& titel, const QString& text) {
        Zeigen(QMessageBox::Information, eltern, titel, text, QMessageBox::Ok);
    };
    d.Frage = [](QWidget* eltern, const QString& titel, const QString& text, QMessageBox::StandardButtons knoepfe) {
        return Zeigen(QMessageBox::Question, eltern, titel, text, knoepfe);
    };
    d.DateiOeffnen = [](QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter) {
        return QFileDialog::getOpenFileName(eltern, titel, vorschlag, filter);
    };
    d.DateiSpeichern = [](QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter) {
        return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    };
    d.Drucker = [](QWidget* eltern, QPrinter& drucker) {
        QPrintDialog dialog(&drucker, eltern);
        return dialog.exec() == QDialog::Accepted;
    };
    d.DateiSpeichernAls = [](QWidget* eltern, const QString& titel, const QString& vorschlag, const QStringList& filter,
                             int& gewaehlt) {
        QString eintrag;
        const QString datei = QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter.join(";;"), &eintrag,
                                                           QFileDialog::DontConfirmOverwrite);
        gewaehlt = std::max(static_cast<int>(filter.indexOf(eintrag)) + 1, 1);
        return datei;
    };
    return d;
}

} // namespace

TDialoge& Dialoge()
{
    static TDialoge dialoge = QtDialoge();
    return dialoge;
}

void Standarddialoge() { Dialoge() = QtDialoge(); }

void Meldung(QWidget* eltern, const QString& text, const QString& titel)
{
    Dialoge().Meldung(eltern, titel, text);
}

void Meldung(QWidget* eltern, const std::exception& fehler) { Meldung(eltern, QString::fromStdString(sim::Meldungstext(fehler))); }

QMessageBox::StandardButton Frage(QWidget* eltern, const QString& titel, const QString& text,
                                  QMessageBox::StandardButtons knoepfe)
{
    return Dialoge().Frage(eltern, titel, text, knoepfe);
}

bool UeberschreibenErlaubt(QWidget* eltern, const QString& datei)
{
    return !QFileInfo::exists(datei) || Frage(eltern, QStringLiteral("Simulation"), QStringLiteral("Datei existiert bereits. Überschreiben?"),
                                              QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

QString LetzterOrdner(const QString& art)
{
    const QString ordner = QSettings(QStringLiteral("Simulation"), QStringLiteral("Simulation"))
                               .value(QStringLiteral("Ordner/") + art).toString();
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir()) return ordner;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumente.isEmpty() && QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath();
}

void OrdnerMerken(const QString& art, const QString& datei)
{
    if (datei.isEmpty()) return;
    QSettings(QStringLiteral("Simulation"), QStringLiteral("Simulation"))
        .setValue(QStringLiteral("Ordner/") + art, QFileInfo(datei).absolutePath());
}

} // namespace simapp
