#include "Dialoge.h"

#include <QFileDialog>

namespace simapp {

namespace {

TDialoge QtDialoge()
{
    TDialoge d;
    d.Meldung = [](QWidget* eltern, const QString& titel, const QString& text) {
        QMessageBox::information(eltern, titel, text);
    };
    d.Frage = [](QWidget* eltern, const QString& titel, const QString& text, QMessageBox::StandardButtons knoepfe) {
        return QMessageBox::question(eltern, titel, text, knoepfe);
    };
    d.DateiOeffnen = [](QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter) {
        return QFileDialog::getOpenFileName(eltern, titel, vorschlag, filter);
    };
    d.DateiSpeichern = [](QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter) {
        return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter, nullptr, QFileDialog::DontConfirmOverwrite);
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

QMessageBox::StandardButton Frage(QWidget* eltern, const QString& titel, const QString& text,
                                  QMessageBox::StandardButtons knoepfe)
{
    return Dialoge().Frage(eltern, titel, text, knoepfe);
}

} // namespace simapp
