#include "main/QtLaufUmgebung.h"

#include "common/Dialoge.h"
#include "graphics/Grafikverwaltung.h"
#include "main/HauptFormular.h"
#include "sheet/Konstruktionsblatt.h"
#include "output/Haupttabelle.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QThread>

#include <chrono>
#include <clocale>

namespace simapp {

TQtLaufUmgebung::TQtLaufUmgebung(THauptFormular& formular)
    : formular_(formular), deltaT_(formular.deltaTEdit), tAnfang_(formular.TAnfangEdit), tEnde_(formular.TEndeEdit),
      debugAb_(formular.DebugAbEdit)
{
    // While waiting for F7 the loop blocks until an event arrives; the timer makes sure one does, so
    // the wait also notices an abort flag set from outside an event.
    wecker_.setInterval(100);
}

bool TQtLaufUmgebung::GrafikNeuCB() const { return formular_.GrafikNeuCB->isChecked(); }

bool TQtLaufUmgebung::DebugCB() const { return formular_.DebugCB->isChecked(); }

void TQtLaufUmgebung::Meldung(const std::string& text) { simapp::Meldung(&formular_, QString::fromStdString(text)); }

void TQtLaufUmgebung::TitelAktualisieren() { formular_.TitelAnwenden(); }

void TQtLaufUmgebung::TabsAktualisiert() { formular_.TabsAnwenden(); }

void TQtLaufUmgebung::HaupttabelleSpalten(int anzahl) { sim::Haupttabelle().Gitter.SetColCount(anzahl); }

void TQtLaufUmgebung::TabelleKopfzeilenAnwenden() { sim::Haupttabelle().KopfzeilenAnwenden(); }

void TQtLaufUmgebung::AllesGeloescht()
{
    formular_.ModelldateiVergessen();
    formular_.Blatt->Neuzeichnen();
}

void TQtLaufUmgebung::ElementWirdEntfernt(sim::TBauElement& block) { formular_.ElementWirdEntfernt(block); }

void TQtLaufUmgebung::NachrichtenVerarbeiten()
{
    // A fast run asks every 100 steps; more often than every few milliseconds a person cannot
    // tell, and each round of the event loop costs system calls.
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - letzteNachrichten_ < std::chrono::milliseconds(2)) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    letzteNachrichten_ = std::chrono::steady_clock::now();
}

void TQtLaufUmgebung::NachrichtenAbwarten()
{
    wecker_.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wecker_.stop();
}

void TQtLaufUmgebung::Schlafen(int millisekunden)
{
    if (millisekunden > 0) QThread::msleep(static_cast<unsigned long>(millisekunden));
}

std::int64_t TQtLaufUmgebung::Uhr()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool TQtLaufUmgebung::SekundenCB() const { return formular_.SekundenCB->isChecked(); }

void TQtLaufUmgebung::FortschrittSetzen(int prozent) { formular_.ProgressBar1->setValue(prozent); }

void TQtLaufUmgebung::PascalAusgabeLoeschen() { formular_.PascalMemo->clear(); }

void TQtLaufUmgebung::PascalZeileAnhaengen(const std::string& zeile)
{
    formular_.PascalMemo->appendPlainText(QString::fromStdString(zeile));
}

void TQtLaufUmgebung::DezimalpunktSetzen() { std::setlocale(LC_NUMERIC, "C"); }

void TQtLaufUmgebung::GrafikenLoeschen() { formular_.Grafiken().AlleNeuZeichnen(); }

void TQtLaufUmgebung::GrafikBilderSpeichern() { formular_.Grafiken().SchnappschuesseNehmen(); }

sim::TLaufEinstellungen TQtLaufUmgebung::Einstellungen() const
{
    sim::TLaufEinstellungen e;
    e.tAnfang = formular_.TAnfangEdit->text().toStdString();
    e.tEnde = formular_.TEndeEdit->text().toStdString();
    e.deltaT = formular_.deltaTEdit->text().toStdString();
    e.Sekunden = formular_.SekundenCB->isChecked();
    return e;
}

void TQtLaufUmgebung::EinstellungenSetzen(const sim::TLaufEinstellungen& einstellungen)
{
    formular_.TAnfangEdit->setText(QString::fromStdString(einstellungen.tAnfang));
    formular_.TEndeEdit->setText(QString::fromStdString(einstellungen.tEnde));
    formular_.deltaTEdit->setText(QString::fromStdString(einstellungen.deltaT));
    formular_.SekundenCB->setChecked(einstellungen.Sekunden);
}

void TQtLaufUmgebung::SchriftGroesseGesetzt() { formular_.SchriftGroesseAnwenden(); }

void TQtLaufUmgebung::GrafikFensterGeladen() { formular_.Grafiken().AlleAktualisieren(); }

void TQtLaufUmgebung::ModellGeladen() { formular_.Blatt->Abgleichen(); }

} // namespace simapp
