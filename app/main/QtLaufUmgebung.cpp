#include "main/QtLaufUmgebung.h"

#include "graphics/Grafikverwaltung.h"
#include "main/Ansichten.h"
#include "main/HauptFormular.h"
#include "main/Laufleiste.h"
#include "model/Dokument.h"
#include "output/Haupttabelle.h"
#include "sheet/Konstruktionsblatt.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QThread>

#include <chrono>
#include <clocale>

namespace simapp {

TQtLaufUmgebung::TQtLaufUmgebung(THauptFormular& formular) : formular_(formular)
{
    // While waiting for F7 the loop blocks until an event arrives; the timer makes sure one does, so
    // the wait also notices an abort flag set from outside an event.
    wecker_.setInterval(100);
}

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

void TQtLaufUmgebung::FortschrittSetzen(int prozent) { formular_.Laufleiste().ProgressBar1->setValue(prozent); }

void TQtLaufUmgebung::PascalAusgabeLoeschen() { formular_.Ansichten().PascalMemo->clear(); }

void TQtLaufUmgebung::PascalZeileAnhaengen(const std::string& zeile)
{
    formular_.Ansichten().PascalMemo->appendPlainText(QString::fromStdString(zeile));
}

void TQtLaufUmgebung::DezimalpunktSetzen() { std::setlocale(LC_NUMERIC, "C"); }

void TQtLaufUmgebung::TabelleKopfzeilenAnwenden() { sim::Haupttabelle(formular_.Schaltung()).KopfzeilenAnwenden(); }

void TQtLaufUmgebung::GrafikBilderSpeichern() { formular_.Grafiken().SchnappschuesseNehmen(); }

void TQtLaufUmgebung::SchriftGroesseGesetzt() { formular_.SchriftGroesseAnwenden(); }

void TQtLaufUmgebung::GrafikFensterGeladen() { formular_.Grafiken().AlleAktualisieren(); }

void TQtLaufUmgebung::ModellGeladen() { formular_.Blatt()->Abgleichen(); }

} // namespace simapp
