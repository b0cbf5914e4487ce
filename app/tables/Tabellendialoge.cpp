#include "tables/Tabellendialoge.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace simapp {

namespace {

TTabellendialoge Standard()
{
    TTabellendialoge d;
    d.Speichern = [](QWidget* eltern, const QString& ordner, const QStringList& filter, int& gewaehlt) {
        QString eintrag;
        // The program asks before it overwrites, once the name has its extension.
        const QString datei = QFileDialog::getSaveFileName(eltern, QString(), ordner, filter.join(";;"), &eintrag,
                                                           QFileDialog::DontConfirmOverwrite);
        gewaehlt = static_cast<int>(filter.indexOf(eintrag)) + 1;
        return datei;
    };
    d.Oeffnen = [](QWidget* eltern, const QString& ordner, const QStringList& filter) {
        return QFileDialog::getOpenFileName(eltern, QString(), ordner, filter.join(";;"));
    };
    d.Drucker = [](QWidget* eltern, QPrinter& drucker) {
        QPrintDialog dialog(&drucker, eltern);
        return dialog.exec() == QDialog::Accepted;
    };
    return d;
}

} // namespace

TTabellendialoge& Tabellendialoge()
{
    static TTabellendialoge dialoge = Standard();
    return dialoge;
}

void Standardtabellendialoge() { Tabellendialoge() = Standard(); }

} // namespace simapp
