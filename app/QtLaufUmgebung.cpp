#include "QtLaufUmgebung.h"

#include "Dialoge.h"
#include "Grafikverwaltung.h"
#include "HauptFormular.h"
#include "Konstruktionsblatt.h"
#include "output/Haupttabelle.h"

#include <QCheckBox>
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
    formular_.setWindowTitle(QString());
    formular_.Blatt->Neuzeichnen();
}

void TQtLaufUmgebung::ElementWirdEntfernt(sim::TBauElement& block) { formular_.ElementWirdEntfernt(block); }

void TQtLaufUmgebung::NachrichtenVerarbeiten() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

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

} // namespace simapp
