#include "Dialoge.h"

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
