// The menu "Bearbeiten" on the construction sheet: every edit made with the mouse and the keys is
// one step of undo and redo, named in the menu; blocks are selected by click, Ctrl+click and a
// frame, moved and deleted together, and copied through the clipboard into another window.

#include "AppTestHilfen.h"
#include "Blocktypen.h"
#include "dialogs/BezeichnerWaehlenFormular.h"
#include "dialogs/EigenschaftenFormular.h"
#include "graphics/Grafikverwaltung.h"
#include "main/Bearbeitenbefehle.h"
#include "sheet/BlockWidgets.h"
#include "sheet/Konstruktionsblatt.h"
#include "model/Blockfabrik.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"
#include "model/befehle/Umbenennen.h"
#include "output/Display.h"
#include "output/Grafikfenster.h"
#include "persistence/Fragment.h"
#include "persistence/Modelldatei.h"
#include "Stapellauf.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <sstream>

namespace simapp::test {
namespace {

using sim::TBauElement;

class BearbeitenTest : public MitProgrammbloecken {
protected:
    void TearDown() override
    {
        zweites.reset();
        MitProgrammbloecken::TearDown();
    }

    TBlockWidget* Widget(const TBauElement& b) const { return blatt->BlockWidget(&b); }
    QWidget* Anschluss(const TBauElement& b, bool eingang, int nummer) const
    {
        const sim::TAnschluss* a = eingang ? static_cast<const sim::TAnschluss*>(b.Eingaenge[static_cast<std::size_t>(nummer)].get())
                                           : b.Ausgaenge[static_cast<std::size_t>(nummer)].get();
        return Widget(b)->AnschlussWidget(a);
    }
    static void Ziehen(QWidget* von, QPoint start, QPoint ende, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mousePress(von, Qt::LeftButton, tasten, start);
        QTest::mouseMove(von, ende);
        QTest::mouseRelease(von, Qt::LeftButton, tasten, ende);
    }
    QAction* Eintrag(const char* name) const { return hf->findChild<QAction*>(name); }
    std::string Datei() const { return sim::ModellText(hf->Dokument(), hf->Modellumgebung(), hf->Dokument().Datei()); }
    // The block widgets on the sheet, once those of removed blocks are gone.
    std::size_t Blockwidgets() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<std::size_t>(blatt->Flaeche()->findChildren<TBlockWidget*>().size());
    }
    std::vector<std::string> Namen(const THauptFormular& f) const
    {
        std::vector<std::string> namen;
        for (const auto& b : const_cast<THauptFormular&>(f).Schaltung().Elemente()) namen.push_back(b->TypLabel.Bezeichner);
        return namen;
    }

    std::unique_ptr<THauptFormular> zweites;
};

// Each edit made as the user makes it is exactly one step, named by the menu; all of them undone
// through the menu give the file of the start byte for byte, and redone the file of the end.
TEST_F(BearbeitenTest, EveryEditOfTheWindowIsOneStepBackToTheStartFileAndForwardToTheEnd)
{
    sim::TGrafikFenster& fenster = sim::Fensterliste(hf->Schaltung()).Neu(sim::FensterZeit, "0", "10");
    hf->Dokument().AlsGespeichertMarkieren();
    const std::string anfang = Datei();
    QAction* rueckgaengig = Eintrag("RueckgaengigMI");
    QAction* wiederholen = Eintrag("WiederholenMI");
    ASSERT_TRUE(rueckgaengig && wiederholen);
    EXPECT_FALSE(rueckgaengig->isEnabled());
    EXPECT_EQ(rueckgaengig->text(), "rückgängig");

    std::size_t schritte = 0;
    const auto schritt = [&](const char* name) {
        ++schritte;
        EXPECT_EQ(hf->Dokument().Position(), schritte) << name;
        EXPECT_EQ(rueckgaengig->text().toStdString(), std::string("rückgängig: ") + name);
        EXPECT_TRUE(rueckgaengig->isEnabled());
        EXPECT_FALSE(wiederholen->isEnabled());
    };

    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    schritt("Anlegen von K1");
    Text(k, "3");
    schritt("Text von K1");
    TBauElement& f = Anlegen("Funktion", QPoint(200, 40));
    schritt("Anlegen von F1");
    Text(f, "2*K1");
    schritt("Text von F1");
    Verbinden(k, f, 1);
    schritt("Verbinden von K1 mit F1");
    TBauElement& i = Anlegen("Integrierer", QPoint(400, 40));
    schritt("Anlegen von I1");
    Verbinden(f, i, 1);
    schritt("Verbinden von F1 mit I1");
    Ziehen(Widget(k)->Titel(), QPoint(20, 5), QPoint(30, 65));
    schritt("Verschieben von K1");
    Ziehen(Widget(f), QPoint(f.Breite - 2, 20), QPoint(f.Breite + 40, 20));
    schritt("Größe von F1");
    // Unwired by a click on the input, wired again.
    Ziehen(Anschluss(i, true, 1), Anschluss(i, true, 1)->rect().center(), Anschluss(i, true, 1)->rect().center());
    schritt("Trennen an I1");
    Verbinden(f, i, 1);
    schritt("Verbinden von F1 mit I1");

    blatt->TitelmenueZeigen(*Widget(k), QPoint(0, 0));
    blatt->Titelmenue->hide();
    blatt->BezeichnerWaehlenMI->trigger();
    hf->BezeichnerWaehlenFormular()->BezeichnerEdit->setText("Rate");
    QTest::mouseClick(hf->BezeichnerWaehlenFormular()->OKButton, Qt::LeftButton);
    schritt("Umbenennen von K1 in Rate");

    blatt->BlockmenueZeigen(*Widget(k), QPoint(0, 0));
    blatt->Blockmenue->hide();
    blatt->EigenschaftenMI->trigger();
    TEigenschaftenFormular* eigenschaften = hf->EigenschaftenFormular();
    ASSERT_EQ(eigenschaften->ValueListEditor1->item(1, 0)->text(), "Text");
    eigenschaften->ValueListEditor1->item(1, 1)->setText("4");
    QTest::mouseClick(eigenschaften->OKButton, Qt::LeftButton);
    schritt("Eigenschaften von Rate");

    TBauElement& z = Anlegen("ZeitGraph", QPoint(400, 200));
    schritt("Anlegen von Z1");
    Verbinden(i, z, 1);
    schritt("Verbinden von I1 mit Z1");
    // The window is chosen from the link's pop-up menu.
    QTimer::singleShot(0, hf.get(), [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr);
        for (QAction* a : menue->actions())
            if (a->text().toStdString() == fenster.Caption) a->trigger();
        menue->close();
    });
    QTest::mouseClick(Widget(z)->findChild<QLabel*>("GrafikLabel"), Qt::LeftButton);
    EXPECT_EQ(static_cast<sim::TDisplay&>(z).GrafikName, fenster.Caption);
    schritt("Grafik von Z1");

    hf->Laufleiste().TEndeEdit->setText("20");
    schritt("Einstellungen");

    // Back on the sheet after the dialogs, as a click on it would bring the user.
    hf->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hf.get()));
    // Ctrl+click adds a block, a drag of one moves both as one edit.
    QTest::mouseClick(Widget(k)->Titel(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(Widget(f)->Titel(), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_EQ(blatt->Auswahl(), (std::vector<TBauElement*>{&k, &f}));
    const int fLinks = f.Links, fOben = f.Oben, kLinks = k.Links;
    Ziehen(Widget(k)->Titel(), QPoint(20, 5), QPoint(60, 105));
    schritt("Verschieben der Auswahl");
    EXPECT_EQ(k.Links, kLinks + 40);
    EXPECT_EQ(f.Links, fLinks + 40);
    EXPECT_EQ(f.Oben, fOben + 100);

    // A frame over F1 and I1, then Delete: both go, with their wires, as one edit.
    const QRect rahmen = Widget(f)->geometry().united(Widget(i)->geometry()).adjusted(-5, -5, 5, 5);
    EXPECT_FALSE(rahmen.intersects(Widget(k)->geometry()));
    blatt->Flaeche()->setFocus();
    Ziehen(blatt->Flaeche(), rahmen.topLeft(), rahmen.bottomRight());
    EXPECT_EQ(blatt->Auswahl(), (std::vector<TBauElement*>{&f, &i}));
    QTest::keyClick(blatt->Flaeche(), Qt::Key_Delete);
    schritt("Löschen der Auswahl");
    EXPECT_EQ(Namen(*hf), (std::vector<std::string>{"Rate", "Z1"}));
    EXPECT_TRUE(blatt->Auswahl().empty());

    // Select all, copy, paste: the copies are named anew and become the selection.
    QTest::keyClick(blatt->Flaeche(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(blatt->Flaeche(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(blatt->Flaeche(), Qt::Key_V, Qt::ControlModifier);
    schritt("Einfügen");
    EXPECT_EQ(Namen(*hf), (std::vector<std::string>{"Rate", "Z1", "K1", "Z2"}));
    EXPECT_EQ(blatt->Auswahl().size(), 2u);
    EXPECT_EQ(Blockwidgets(), 4u);
    QTest::keyClick(blatt->Flaeche(), Qt::Key_X, Qt::ControlModifier);
    schritt("Löschen der Auswahl");
    EXPECT_EQ(Namen(*hf), (std::vector<std::string>{"Rate", "Z1"}));

    const std::string ende = Datei();
    ASSERT_NE(ende, anfang);
    const std::size_t alle = schritte;

    // Back with Ctrl+Z and the menu alike, forward with Ctrl+Y and Ctrl+Shift+Z.
    for (std::size_t n = 0; n < alle; ++n) {
        if (n % 2) rueckgaengig->trigger();
        else QTest::keyClick(blatt->Flaeche(), Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(hf->Dokument().Position(), alle - n - 1) << n;
    }
    EXPECT_FALSE(rueckgaengig->isEnabled());
    EXPECT_EQ(wiederholen->text(), "wiederholen: Anlegen von K1");
    EXPECT_EQ(Datei(), anfang);
    EXPECT_FALSE(hf->Dokument().Geaendert()) << "back at the saved state";
    EXPECT_EQ(hf->Schaltung().Anzahl(), 0);
    EXPECT_EQ(Blockwidgets(), 0u);
    for (std::size_t n = 0; n < alle; ++n) {
        if (n % 2) QTest::keyClick(blatt->Flaeche(), Qt::Key_Y, Qt::ControlModifier);
        else QTest::keyClick(blatt->Flaeche(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(hf->Dokument().Position(), n + 1) << n;
    }
    EXPECT_EQ(Datei(), ende);
    EXPECT_TRUE(hf->Dokument().Geaendert());
    EXPECT_EQ(Blockwidgets(), 2u);
    EXPECT_EQ(hf->Laufleiste().TEndeEdit->text(), "20") << "the run bar shows the settings again";
}

// Three blocks copied from one window and pasted twice into another: fresh names where they are
// taken, the formula following, offset from the original; the second window's model runs as a
// file without windows with each copy computing on its own.
TEST_F(BearbeitenTest, AGroupCopiedIntoAnotherWindowTwiceRunsWithItsOwnValues)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    Text(k, "3");
    TBauElement& f = Anlegen("Funktion", QPoint(160, 40));
    Text(f, "2*K1");
    Verbinden(k, f, 1);
    TBauElement& i = Anlegen("Integrierer", QPoint(300, 40));
    Verbinden(f, i, 1);
    Anlegen("Zeit", QPoint(20, 300)); // outside the frame
    const QRect rahmen = Widget(k)->geometry().united(Widget(i)->geometry()).adjusted(-5, -5, 5, 5);
    Ziehen(blatt->Flaeche(), rahmen.topLeft(), rahmen.bottomRight());
    ASSERT_EQ(blatt->Auswahl().size(), 3u);
    QTest::keyClick(blatt->Flaeche(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* ablage = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(ablage->hasFormat(TKonstruktionsblatt::ModellMimeTyp));
    EXPECT_TRUE(ablage->text().startsWith("<?xml")) << "readable as text too";

    zweites = Fenster();
    TBauElement& schon = Anlegen(*zweites, "Konstante", QPoint(20, 400));
    zweites->Dokument().Ausfuehren(std::make_unique<sim::TUmbenennen>(schon, "K1"));
    zweites->Laufleiste().TEndeEdit->setText("2");
    zweites->Laufleiste().deltaTEdit->setText("0.5");
    TKonstruktionsblatt& ziel = *zweites->Blatt();
    ziel.Flaeche()->setFocus();
    const std::size_t vorher = zweites->Dokument().Position();
    QTest::keyClick(ziel.Flaeche(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(ziel.Flaeche(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(zweites->Dokument().Position(), vorher + 2) << "one edit per paste";
    EXPECT_EQ(Namen(*zweites), (std::vector<std::string>{"K1", "K2", "F1", "I1", "K3", "F2", "I2"}));
    sim::TSchaltung& s = zweites->Schaltung();
    EXPECT_EQ(static_cast<sim::TEditierbaresElement&>(s.Element(2)).Memo.Text, "2*K2");
    EXPECT_EQ(static_cast<sim::TEditierbaresElement&>(s.Element(5)).Memo.Text, "2*K3");
    EXPECT_EQ(s.Element(1).Links, k.Links + TKonstruktionsblatt::EinfuegeVersatz);
    EXPECT_EQ(s.Element(4).Links, k.Links + 2 * TKonstruktionsblatt::EinfuegeVersatz) << "the second paste further on";
    EXPECT_EQ(ziel.Auswahl(), (std::vector<TBauElement*>{&s.Element(4), &s.Element(5), &s.Element(6)}));
    EXPECT_EQ(ziel.BlockWidget(&s.Element(6))->pos().y(), s.Element(6).Oben - sim::WerkzeugleisteHoehe);

    // The file of the second window, run without windows.
    sim::TDokument gelesen;
    std::ostringstream meldungen;
    sim::TOhneFenster umgebung(meldungen);
    sim::TModellUmgebung ohneFenster;
    sim::ModellLesen(sim::ModellText(zweites->Dokument(), zweites->Modellumgebung()), "zwei.SML", gelesen, ohneFenster);
    sim::TSimulationslauf(gelesen.Schaltung(), umgebung).Starten();
    EXPECT_EQ(meldungen.str(), "");
    EXPECT_EQ(gelesen.Schaltung().Element(3).A[1], 12) << "2 * 3 for 2 s";
    EXPECT_EQ(gelesen.Schaltung().Element(6).A[1], 12);

    // The original window is untouched by all this.
    EXPECT_EQ(Namen(*hf), (std::vector<std::string>{"K1", "F1", "I1", "Z1"}));
}

// The keys of the selection belong to the sheet: a text field keeps its own undo and Delete,
// clipboard text that is no model gives the reader's message and no edit, and a run refuses undo.
TEST_F(BearbeitenTest, TextFieldsKeepTheirKeysAndForeignClipboardTextChangesNothing)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    QTest::mouseClick(Widget(k)->Titel(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(blatt->Auswahl(), std::vector<TBauElement*>{&k});
    auto* memo = Widget(k)->findChild<QPlainTextEdit*>("Memo");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClicks(memo, "5");
    const std::size_t getippt = hf->Dokument().Position();
    ASSERT_EQ(memo->toPlainText(), "05");
    QTest::keyClick(memo, Qt::Key_Home);
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_EQ(memo->toPlainText(), "5");
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(hf->Schaltung().Anzahl(), 1) << "Delete in the text deletes no block";
    EXPECT_EQ(hf->Dokument().Position(), getippt) << "Ctrl+Z in the text undoes no edit of the sheet (typing is one)";
    EXPECT_EQ(memo->toPlainText(), "05") << "the text's own undo";
    EXPECT_EQ(static_cast<sim::TEditierbaresElement&>(k).Memo.Text, "05");

    const std::string vorher = Datei();
    const std::size_t verlauf = hf->Dokument().Verlaufslaenge();
    QGuiApplication::clipboard()->setText("Einkaufsliste: Milch");
    EXPECT_TRUE(Eintrag("EinfuegenMI")->isEnabled());
    blatt->Einfuegen(sim::TEinfuegeort{false, 20, 20});
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen.last().contains("keine gültige Simulation-Datei")) << Meldungen.last().toStdString();
    EXPECT_EQ(Datei(), vorher);
    EXPECT_EQ(hf->Dokument().Verlaufslaenge(), verlauf);

    // Inside a run: undo, paste and delete are refused with the run's message.
    Meldungen.clear();
    hf->Laufleiste().TEndeEdit->setText("100000");
    const std::size_t position = hf->Dokument().Position();
    QTimer::singleShot(0, hf.get(), [&] {
        Eintrag("RueckgaengigMI")->trigger();
        Eintrag("AuswahlLoeschenMI")->trigger();
        hf->Laufleiste().AbbrechenButton->click();
    });
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_EQ(Meldungen.count("Während der Simulation nicht möglich."), 2);
    EXPECT_EQ(hf->Dokument().Position(), position);
    EXPECT_EQ(hf->Schaltung().Anzahl(), 1);
}

} // namespace
} // namespace simapp::test
