#pragma once
// Shared fixture of the GUI tests: the default sheet scale, and message boxes recorded instead of shown.

#include "common/Dialoge.h"
#include "main/Ansichten.h"
#include "main/Dateibefehle.h"
#include "main/HauptFormular.h"
#include "main/Laufleiste.h"
#include "main/Menues.h"
#include "sheet/BlockWidgets.h"
#include "sheet/Konstruktionsblatt.h"
#include "Blocktypen.h"
#include "base/Massstab.h"
#include "model/Dokument.h"
#include "model/befehle/Aenderung.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/befehle/Anlegen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace simapp::test {

// An edit of the document that changes nothing in it: the model counts as modified, as after
// any edit of the user's.
inline void Bearbeitet(sim::TDokument& dokument)
{
    dokument.Ausfuehren(std::make_unique<sim::TAenderung>("Test", [](sim::TDokument&) {}, [](sim::TDokument&) {}));
}

struct TGezeigteFrage {
    QString Titel;
    QString Text;
    QMessageBox::StandardButtons Knoepfe;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::Massstab() = sim::TMassstab{};
        Dialoge().Meldung = [this](QWidget*, const QString& titel, const QString& text) {
            Meldungen.push_back(text);
            MeldungTitel.push_back(titel);
        };
        Dialoge().Frage = [this](QWidget*, const QString& titel, const QString& text,
                                 QMessageBox::StandardButtons knoepfe) {
            Fragen.push_back({titel, text, knoepfe});
            if (Antworten.empty()) {
                ADD_FAILURE() << "unexpected question: " << text.toStdString();
                return QMessageBox::Cancel;
            }
            const QMessageBox::StandardButton a = Antworten.front();
            Antworten.pop_front();
            return a;
        };
        const auto datei = [this](QWidget*, const QString& titel, const QString& vorschlag, const QString& filter) {
            Dateidialoge.push_back({titel, vorschlag, filter});
            if (Dateinamen.empty()) {
                ADD_FAILURE() << "unexpected file dialog: " << titel.toStdString();
                return QString();
            }
            const QString name = Dateinamen.front();
            Dateinamen.pop_front();
            return name;
        };
        Dialoge().DateiOeffnen = datei;
        Dialoge().DateiSpeichern = datei;
        Dialoge().Drucker = [](QWidget*, QPrinter&) {
            ADD_FAILURE() << "unexpected printer setup";
            return false;
        };
        Dialoge().DateiSpeichernAls = [this, datei](QWidget* eltern, const QString& titel, const QString& vorschlag,
                                                    const QStringList& filter, int& gewaehlt) {
            gewaehlt = 1;
            if (!Filterwahl.empty()) {
                gewaehlt = Filterwahl.front();
                Filterwahl.pop_front();
            }
            return datei(eltern, titel, vorschlag, filter.join(";;"));
        };
        // The recent models of another test are not this test's (the settings live in a folder of
        // the test run, see AppTestMain).
        QSettings(QStringLiteral("Simulation"), QStringLiteral("Simulation")).clear();
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        Standarddialoge();
        sim::Massstab() = sim::TMassstab{};
    }

    QStringList Meldungen;
    QStringList MeldungTitel;
    std::vector<TGezeigteFrage> Fragen;
    std::deque<QMessageBox::StandardButton> Antworten; // scripted answers to the questions, in order
    struct TGezeigterDateidialog {
        QString Titel, Vorschlag, Filter;
    };
    std::vector<TGezeigterDateidialog> Dateidialoge;
    std::deque<QString> Dateinamen; // what the file dialogs return, in order ("" cancels)
    std::deque<int> Filterwahl;     // the filter entries chosen in dialogs that offer several (1 when none)
};

// A shown main window (1000 × 600) whose construction menu offers the program's own block types
// with their widgets. They are taken out again after the test: other GUI tests of the process
// enter stand-ins of their own.
class MitProgrammbloecken : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        sim::AlleBlocktypenEintragen();
        AlleBlockInhalteEintragen();
        hf = Fenster();
        blatt = hf->Blatt();
    }
    void TearDown() override
    {
        hf.reset();
        for (int typ = 0; typ < sim::AnzahlTypen; ++typ) {
            sim::BlocktypEintragen(typ, nullptr);
            BlockInhaltEintragen(typ, {});
        }
        AppTest::TearDown();
    }

    // Another main window like the first (the tests may open more than one).
    static std::unique_ptr<THauptFormular> Fenster()
    {
        auto f = std::make_unique<THauptFormular>();
        f->resize(1000, 600);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }
    // Chooses `eintrag` in the construction menu of `f` and presses its sheet at `punkt`.
    static sim::TBauElement& Anlegen(THauptFormular& f, const char* eintrag, QPoint punkt)
    {
        QAction* aktion = f.Blatt()->Menueeintrag(eintrag);
        EXPECT_TRUE(aktion != nullptr && aktion->isEnabled()) << eintrag;
        aktion->trigger();
        QTest::mouseClick(f.Blatt()->Flaeche(), Qt::LeftButton, {}, punkt);
        return f.Schaltung().Element(f.Schaltung().Anzahl() - 1);
    }
    sim::TBauElement& Anlegen(const char* eintrag, QPoint punkt) { return Anlegen(*hf, eintrag, punkt); }
    template <class T> T* Kind(const sim::TBauElement& b, const char* name) { return blatt->BlockWidget(&b)->findChild<T*>(name); }
    void Text(const sim::TBauElement& b, const char* text) { Kind<QPlainTextEdit>(b, "Memo")->setPlainText(text); }
    // Drags output 1 of `von` onto input `eingang` of `nach`, as the user wires.
    void Verbinden(const sim::TBauElement& von, const sim::TBauElement& nach, int eingang)
    {
        QWidget* a = blatt->BlockWidget(&von)->AnschlussWidget(von.Ausgaenge[1].get());
        QWidget* e = blatt->BlockWidget(&nach)->AnschlussWidget(nach.Eingaenge[static_cast<std::size_t>(eingang)].get());
        ASSERT_TRUE(a && e);
        QTest::mousePress(a, Qt::LeftButton, {}, a->rect().center());
        const QPoint ziel = a->mapFromGlobal(e->mapToGlobal(e->rect().center()));
        QTest::mouseMove(a, ziel);
        QTest::mouseRelease(a, Qt::LeftButton, {}, ziel);
    }

    std::unique_ptr<THauptFormular> hf;
    TKonstruktionsblatt* blatt = nullptr;
};

} // namespace simapp::test
