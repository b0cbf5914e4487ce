// The construction sheet: blocks from the menu at the press point, moving and resizing with the
// mouse, wiring by dragging connectors, the block and title menus, the properties window and the
// identifier dialog.

#include "AppTestHilfen.h"
#include "model/befehle/Umbenennen.h"
#include "AppTestbloecke.h"
#include "dialogs/BezeichnerWaehlenFormular.h"
#include "sheet/BlockWidgets.h"
#include "Blocktypen.h"
#include "dialogs/EigenschaftenFormular.h"
#include "main/HauptFormular.h"
#include "sheet/Konstruktionsblatt.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"
#include "output/Kennwerte.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace simapp::test {
namespace {

using sim::TBauElement;

class KonstruktionsblattTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        testbloecke::Protokoll().clear();
        TestbloeckeEintragen();
        hf = std::make_unique<THauptFormular>();
        hf->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hf.get()));
        blatt = hf->Blatt();
    }
    void TearDown() override
    {
        hf.reset();
        TestbloeckeAustragen();
        AppTest::TearDown();
    }

    // Chooses `eintrag` in the construction menu and presses the sheet at `punkt`.
    TBauElement& Anlegen(const char* eintrag, QPoint punkt)
    {
        QAction* aktion = blatt->Menueeintrag(eintrag);
        EXPECT_NE(aktion, nullptr) << eintrag;
        aktion->trigger();
        const int vorher = hf->Schaltung().Anzahl();
        QTest::mouseClick(blatt->Flaeche(), Qt::LeftButton, {}, punkt);
        EXPECT_EQ(hf->Schaltung().Anzahl(), vorher + 1) << eintrag;
        return hf->Schaltung().Element(hf->Schaltung().Anzahl() - 1);
    }
    TBlockWidget* Widget(const TBauElement& b) { return blatt->BlockWidget(&b); }
    QWidget* Anschluss(const TBauElement& b, bool eingang, int nummer)
    {
        const sim::TAnschluss* a = eingang ? static_cast<const sim::TAnschluss*>(b.Eingaenge[static_cast<std::size_t>(nummer)].get())
                                           : b.Ausgaenge[static_cast<std::size_t>(nummer)].get();
        return Widget(b)->AnschlussWidget(a);
    }
    // Drags connector `von` and releases it over connector `nach` (a click when they are one).
    void Ziehen(QWidget* von, QWidget* nach)
    {
        ASSERT_NE(von, nullptr);
        ASSERT_NE(nach, nullptr);
        QTest::mousePress(von, Qt::LeftButton, {}, von->rect().center());
        const QPoint ziel = von->mapFromGlobal(nach->mapToGlobal(nach->rect().center()));
        QTest::mouseMove(von, ziel);
        QTest::mouseRelease(von, Qt::LeftButton, {}, ziel);
    }
    void Verbinden(const TBauElement& von, const TBauElement& nach, int eingang)
    {
        Ziehen(Anschluss(von, false, 1), Anschluss(nach, true, eingang));
    }
    void Blockmenue(const TBauElement& b, QAction* eintrag)
    {
        blatt->BlockmenueZeigen(*Widget(b), QPoint(0, 0));
        blatt->Blockmenue->hide();
        eintrag->trigger();
    }

    std::unique_ptr<THauptFormular> hf;
    TKonstruktionsblatt* blatt = nullptr;
};

TEST_F(KonstruktionsblattTest, MenuOffersEveryBlockAndEnablesThoseTheCoreBuilds)
{
    const char* eintraege[] = {"Konstante", "Schieberegler", "Zeit", "Speicher", "Record", "Operator", "Funktion",
                               "Funktions-Tafel", "FunktionsGraph", "PascalFunktion", "Anzeige", "Tabelle", "ZeitGraph",
                               "xyGraph", "BalkenGraph", "Differenzierer", "Integrierer", "Random", "Kennwerte",
                               "Gleichung", "Aggregierer", "CommSensor", "USBSensor"};
    for (const char* e : eintraege) {
        QAction* a = blatt->Menueeintrag(e);
        ASSERT_NE(a, nullptr) << e;
        const bool bekannt = e == std::string("Konstante") || e == std::string("Operator") || e == std::string("Funktion") ||
                             e == std::string("Anzeige") || e == std::string("Speicher");
        EXPECT_EQ(a->isEnabled(), bekannt) << e;
    }
    sim::BlocktypEintragen(sim::TypOperator, nullptr);
    blatt->MenueAktualisieren();
    EXPECT_FALSE(blatt->Menueeintrag("Operator")->isEnabled());
    EXPECT_EQ(hf->Ansichten().KonstruktionTS->findChild<QToolBar*>("KonstruktionToolBar")->height(), 30);
}

TEST_F(KonstruktionsblattTest, BlockAppearsAtThePressPointOnce)
{
    hf->Dokument().AlsGespeichertMarkieren();
    TBauElement& o = Anlegen("Operator", QPoint(120, 80));
    EXPECT_EQ(o.TypLabel.Bezeichner, "O1");
    EXPECT_EQ(o.Links, 120);
    EXPECT_EQ(o.Oben, 110) << "tab coordinates: the picture starts below the 30-pixel tool bar";
    ASSERT_NE(Widget(o), nullptr);
    EXPECT_EQ(Widget(o)->geometry(), QRect(120, 80, 75, 50));
    EXPECT_EQ(Widget(o)->Titel()->text(), "Operator O1");
    EXPECT_TRUE(hf->Dokument().Geaendert());
    EXPECT_EQ(Widget(o)->findChildren<TAnschlussWidget*>().size(), 3u);
    EXPECT_EQ(Widget(o)->findChild<QPlainTextEdit*>()->toPlainText(), "+") << "the memo of a text block";

    QTest::mouseClick(blatt->Flaeche(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(hf->Schaltung().Anzahl(), 1) << "the pending type is used up";
}

TEST_F(KonstruktionsblattTest, TitleMovesRightEdgeResizesNotBelowTheMinimum)
{
    TBauElement& a = Anlegen("Anzeige", QPoint(100, 100));
    TBlockWidget* w = Widget(a);
    QTest::mousePress(w->Titel(), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_FALSE(blatt->Rahmen.isNull()) << "the frame marks the block while it moves";
    QTest::mouseMove(w->Titel(), QPoint(60, 35));
    QTest::mouseRelease(w->Titel(), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(a.Links, 140);
    EXPECT_EQ(a.Oben, 160);
    EXPECT_EQ(w->pos(), QPoint(140, 130));
    EXPECT_TRUE(blatt->Rahmen.isNull());

    // 3 pixels from the right edge: the width follows the mouse, never below the minimum.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(72, 20));
    QTest::mouseMove(w, QPoint(160, 20));
    EXPECT_EQ(a.Breite, 160);
    QTest::mouseMove(w, QPoint(10, 20));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(a.Breite, a.MinBreite);
    EXPECT_EQ(a.Links, 140) << "resizing does not move";

    // Near the bottom edge an operator moves (it does not grow in height).
    TBauElement& o = Anlegen("Operator", QPoint(300, 100));
    QTest::mousePress(Widget(o), Qt::LeftButton, {}, QPoint(30, 48));
    QTest::mouseMove(Widget(o), QPoint(40, 58));
    QTest::mouseRelease(Widget(o), Qt::LeftButton, {}, QPoint(40, 58));
    EXPECT_EQ(o.Hoehe, 50);
    EXPECT_EQ(o.Links, 310);
}

TEST_F(KonstruktionsblattTest, WiresByDragAndDropRefusesSelfDependencyAndDisconnectsOnItself)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    TBauElement& o1 = Anlegen("Operator", QPoint(200, 40));
    TBauElement& o2 = Anlegen("Operator", QPoint(400, 40));
    Verbinden(k, o1, 1);
    EXPECT_EQ(o1.Quellblock(1), &k);
    // The input dragged onto an output connects just the same.
    Ziehen(Anschluss(o1, true, 2), Anschluss(k, false, 1));
    EXPECT_EQ(o1.Quellblock(2), &k);
    Verbinden(o1, o2, 1);
    // K1 -> O1.1 and O1 -> O2.1 are straight (outputs and first inputs share a row); K1 -> O1.2
    // bends down one row through a column: three segments.
    EXPECT_EQ(blatt->Verdrahtung().Strecken.size(), 5u);

    Verbinden(o2, o1, 1);
    ASSERT_FALSE(Meldungen.empty());
    EXPECT_EQ(Meldungen.last(), "Element O1 setzt sich selbst voraus");
    EXPECT_EQ(o1.Quellblock(1), &k) << "the refused wire leaves the old one";

    // Output on output, input on input: nothing.
    Ziehen(Anschluss(o1, false, 1), Anschluss(k, false, 1));
    Ziehen(Anschluss(o2, true, 2), Anschluss(o1, true, 1));
    EXPECT_TRUE(o2.Eingaenge[2]->Offen());
    EXPECT_EQ(o1.Quellblock(1), &k);

    // A click on a wired input is a drop on itself: disconnected.
    Ziehen(Anschluss(o1, true, 1), Anschluss(o1, true, 1));
    EXPECT_TRUE(o1.Eingaenge[1]->Offen());
    EXPECT_TRUE(k.AusgangBenutzt[1]) << "still feeding input 2";
}

TEST_F(KonstruktionsblattTest, FunctionInputDroppedOnItselfGoes)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    TBauElement& f = Anlegen("Funktion", QPoint(200, 40));
    f.NeuerEingang();
    f.NeuerEingang();
    blatt->Neuzeichnen();
    Verbinden(k, f, 3);
    QWidget* zwei = Anschluss(f, true, 2);
    Ziehen(zwei, zwei);
    EXPECT_EQ(f.AnzahlEingaenge, 2);
    EXPECT_EQ(f.Quellblock(2), &k);
    QTest::qWait(0);
    EXPECT_EQ(Widget(f)->findChildren<TAnschlussWidget*>().size(), 3u) << "two inputs and the output remain";
    EXPECT_EQ(f.AbgehaengterAnschluss, nullptr) << "the wires were drawn since";
}

TEST_F(KonstruktionsblattTest, DeletingABlockOpensItsConsumersAndFreesItsIdentifier)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    TBauElement& o = Anlegen("Operator", QPoint(200, 40));
    Verbinden(k, o, 1);
    Verbinden(k, o, 2);
    // The properties window and the identifier dialog show K1 when it goes.
    Blockmenue(k, blatt->EigenschaftenMI);
    hf->BezeichnerWaehlen(k);
    ASSERT_TRUE(hf->EigenschaftenFormular()->isVisible());
    Blockmenue(k, blatt->LoeschenMI);
    EXPECT_EQ(hf->Schaltung().Anzahl(), 1);
    EXPECT_TRUE(o.Eingaenge[1]->Offen());
    EXPECT_TRUE(o.Eingaenge[2]->Offen());
    EXPECT_EQ(hf->EigenschaftenFormular()->Ziel(), nullptr);
    EXPECT_FALSE(hf->EigenschaftenFormular()->isVisible());
    EXPECT_EQ(hf->BezeichnerWaehlenFormular()->Block(), nullptr);
    EXPECT_FALSE(hf->BezeichnerWaehlenFormular()->isVisible());
    EXPECT_TRUE(blatt->Verdrahtung().Strecken.empty());
    QTest::qWait(0);
    EXPECT_EQ(blatt->Flaeche()->findChildren<TBlockWidget*>().size(), 1u);
    EXPECT_EQ(Anlegen("Konstante", QPoint(20, 200)).TypLabel.Bezeichner, "K1");
    EXPECT_TRUE(blatt->HilfeMI->isEnabled());
}

TEST_F(KonstruktionsblattTest, PropertiesWindowRenamesAndKeepsTheModifiedFlagOnRefusal)
{
    TBauElement& k1 = Anlegen("Konstante", QPoint(20, 40));
    Anlegen("Konstante", QPoint(20, 140));
    TEigenschaftenFormular* f = hf->EigenschaftenFormular();
    EXPECT_EQ(f->windowTitle(), "EigenschaftenFormular");
    EXPECT_FALSE(f->isModal());
    EXPECT_TRUE(f->HilfeButton->isEnabled());

    struct TFall {
        const char* name;
        bool geaendertVorher;
        bool geaendertNachher;
        const char* bezeichner;
        const char* meldung;
    };
    const TFall faelle[] = {
        {"K2", true, true, "K1", "Bezeichner \"K2 bereits vergeben."},   // refused: still unsaved
        {"K2", false, false, "K1", "Bezeichner \"K2 bereits vergeben."}, // refused: still saved
        {"K1", false, true, "K1", nullptr},                              // unchanged counts as accepted
        {"Masse", false, true, "Masse", nullptr},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Meldungen.clear();
        Blockmenue(k1, blatt->EigenschaftenMI);
        ASSERT_TRUE(f->isVisible());
        ASSERT_EQ(f->Zeile("Name"), 0);
        EXPECT_EQ(f->ValueListEditor1->item(1, 0)->text(), "Text");
        f->ValueListEditor1->item(0, 1)->setText(fall.name);
        f->ValueListEditor1->item(1, 1)->setText("2.5");
        if (fall.geaendertVorher) Bearbeitet(hf->Dokument());
        else hf->Dokument().AlsGespeichertMarkieren();
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible()) << "closes whether or not accepted";
        EXPECT_EQ(f->ValueListEditor1->rowCount(), 0);
        EXPECT_EQ(hf->Dokument().Geaendert(), fall.geaendertNachher);
        EXPECT_EQ(k1.TypLabel.Bezeichner, fall.bezeichner);
        EXPECT_EQ(Widget(k1)->Titel()->text(), QString("Konstante ") + fall.bezeichner);
        EXPECT_EQ(Meldungen.isEmpty() ? QString() : Meldungen.last(), fall.meldung ? QString(fall.meldung) : QString());
    }
    EXPECT_EQ(static_cast<sim::TEditierbaresElement&>(k1).Memo.Text, "2.5");
    EXPECT_EQ(Widget(k1)->findChild<QPlainTextEdit*>()->toPlainText(), "2.5");

    // Abbrechen empties and closes; Escape closes and keeps the list.
    Blockmenue(k1, blatt->EigenschaftenMI);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->ValueListEditor1->rowCount(), 2);
    f->show();
    QTest::mouseClick(f->AbbrechenButton, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->ValueListEditor1->rowCount(), 0);
}

TEST_F(KonstruktionsblattTest, IdentifierDialogCleansTheTextAndStaysOpenOnRefusal)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    Anlegen("Konstante", QPoint(20, 140));
    TBauElement& o = Anlegen("Operator", QPoint(200, 40));
    TBauElement& f = Anlegen("Funktion", QPoint(400, 40));
    Verbinden(o, f, 1);
    TBezeichnerWaehlenFormular* d = hf->BezeichnerWaehlenFormular();
    EXPECT_EQ(d->windowTitle(), "Bezeichner wählen");
    EXPECT_EQ(d->size(), QSize(242, 122));

    struct TFall {
        TBauElement* block;
        const char* eingabe;
        const char* bezeichner;   // afterwards
        const char* meldung;      // nullptr: accepted and closed
    };
    const TFall faelle[] = {
        {&k, "  Masse // Kommentar", "Masse", nullptr},
        {&k, "{Kommentar}\r\nLaenge\r\n", "Laenge", nullptr},
        {&k, "K2", "Laenge", "Bezeichner \"K2 bereits vergeben."},
        {&k, "  ", "Laenge", "leere Bezeichner nur in Operatoren und Funktionen erlaubt."},
        {&o, "", "O1", "Bezeichner \"O1 wird von F1 benötigt."},
        {&f, "", "", nullptr}, // a function feeding nothing may be unnamed
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        Meldungen.clear();
        blatt->TitelmenueZeigen(*Widget(*fall.block), QPoint(0, 0));
        blatt->Titelmenue->hide();
        blatt->BezeichnerWaehlenMI->trigger();
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(d->Block(), fall.block);
        EXPECT_EQ(d->BezeichnerEdit->text().toStdString(), fall.block->TypLabel.Bezeichner) << "shows the current one";
        d->BezeichnerEdit->setText(QString::fromUtf8(fall.eingabe));
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
        EXPECT_EQ(fall.block->TypLabel.Bezeichner, fall.bezeichner);
        EXPECT_EQ(d->isVisible(), fall.meldung != nullptr);
        EXPECT_EQ(Meldungen.isEmpty() ? QString() : Meldungen.last(), fall.meldung ? QString(fall.meldung) : QString());
        EXPECT_EQ(Widget(*fall.block)->Titel()->text().toStdString(), fall.block->TypLabel.Beschriftung);
        d->hide();
    }
}

TEST_F(KonstruktionsblattTest, MemoEditsTheBlockTextInPlaceAndTheBlockGrows)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    auto* memo = Widget(k)->findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    hf->Dokument().AlsGespeichertMarkieren();
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, "1;2");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "3");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "4");
    auto& konstante = static_cast<sim::TEditierbaresElement&>(k);
    EXPECT_EQ(konstante.Memo.Text, "1;2\n3\n4");
    EXPECT_TRUE(hf->Dokument().Geaendert());
    EXPECT_EQ(k.MinHoehe, 37 + 3 * sim::Massstab().HoeheO);
    EXPECT_EQ(k.Hoehe, k.MinHoehe);
    EXPECT_EQ(Widget(k)->height(), k.Hoehe);
    EXPECT_EQ(memo->height(), k.Hoehe - 29);
}

TEST_F(KonstruktionsblattTest, SheetScrollsToBlocksBeyondTheVisibleArea)
{
    Anlegen("Operator", QPoint(20, 40));
    TBauElement& fern = Anlegen("Operator", QPoint(30, 40));
    fern.Links = 2500;
    fern.Oben = 1800;
    blatt->Neuzeichnen();
    EXPECT_GE(blatt->Flaeche()->width(), 2500 + 75);
    EXPECT_GE(blatt->Flaeche()->height(), 1800 - 30 + 50);
    EXPECT_GT(blatt->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(blatt->verticalScrollBar()->maximum(), 0);
}

TEST_F(KonstruktionsblattTest, NewFontSizeRescalesBlocksConnectorsAndWires)
{
    TBauElement& o = Anlegen("Operator", QPoint(20, 40));
    TBauElement& a = Anlegen("Anzeige", QPoint(300, 40));
    Verbinden(o, a, 1);
    sim::Massstab().SchriftGroesse = 12;
    hf->SchriftGroesseAnwenden();
    EXPECT_EQ(Widget(a)->size(), QSize(112, 75)) << "75 x 50 at 12/8, ties to even";
    QWidget* eingang = Anschluss(a, true, 1);
    EXPECT_EQ(eingang->y(), 22);
    EXPECT_EQ(eingang->height(), sim::Massstab().HoeheO);
    EXPECT_EQ(Widget(a)->Titel()->height(), sim::Massstab().HoeheO);
    // The wire still meets the middle of the input's "o".
    const sim::TStrecke ende = blatt->Verdrahtung().Strecken.back();
    EXPECT_EQ(ende.x2, 301);
    EXPECT_EQ(ende.y2, a.Oben + 22 + sim::Massstab().HoeheO - (sim::Massstab().HoeheO / 2 - 1) - 30);
}

TEST_F(KonstruktionsblattTest, EditingDeletingAndRenamingWaitForTheEndOfARun)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    TBauElement& a = Anlegen("Anzeige", QPoint(200, 40));
    Verbinden(k, a, 1);
    hf->Laufleiste().TEndeEdit->setText("1000");
    Blockmenue(k, blatt->EigenschaftenMI);
    TEigenschaftenFormular* f = hf->EigenschaftenFormular();
    f->ValueListEditor1->item(0, 1)->setText("Masse");
    auto* memo = Widget(k)->findChild<QPlainTextEdit*>();
    // Inside the run's message processing: type, delete, apply properties, rename, then abort.
    QTimer::singleShot(0, hf.get(), [&] {
        memo->setPlainText("9");
        Blockmenue(k, blatt->LoeschenMI);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        hf->BezeichnerWaehlen(k);
        hf->BezeichnerWaehlenFormular()->BezeichnerEdit->setText("Laenge");
        QTest::mouseClick(hf->BezeichnerWaehlenFormular()->OKButton, Qt::LeftButton);
        hf->Laufleiste().AbbrechenButton->click();
    });
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_EQ(Meldungen.count("Während der Simulation nicht möglich."), 3);
    EXPECT_EQ(hf->Schaltung().Anzahl(), 2);
    EXPECT_EQ(k.TypLabel.Bezeichner, "K1");
    EXPECT_TRUE(f->isVisible()) << "the refused properties stay to be applied later";
    EXPECT_EQ(static_cast<sim::TEditierbaresElement&>(k).Memo.Text, "1");
    EXPECT_EQ(memo->toPlainText(), "1") << "the memo shows the block's text again";
}

// The program's own blocks with their inner controls.
class EchteBloeckeTest : public KonstruktionsblattTest {
protected:
    void SetUp() override
    {
        KonstruktionsblattTest::SetUp();
        TestbloeckeAustragen();
        sim::AlleBlocktypenEintragen();
        AlleBlockInhalteEintragen();
        blatt->MenueAktualisieren();
    }
    void TearDown() override
    {
        for (int typ = 0; typ < sim::AnzahlTypen; ++typ) BlockInhaltEintragen(typ, nullptr);
        KonstruktionsblattTest::TearDown();
    }
};

TEST_F(EchteBloeckeTest, FunctionGrowsByItsPlusAndTheDisplayShowsTheRunsValue)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    TBauElement& f = Anlegen("Funktion", QPoint(200, 40));
    TBauElement& a = Anlegen("Anzeige", QPoint(400, 40));
    static_cast<sim::TEditierbaresElement&>(k).Memo.Text = "2.5";
    Widget(f)->findChild<QPlainTextEdit*>()->setPlainText("x1+x2");

    auto* plus = Widget(f)->findChild<QLabel*>("PlusLabel");
    ASSERT_NE(plus, nullptr);
    const int hoehe = f.Hoehe;
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(f.AnzahlEingaenge, 2);
    EXPECT_EQ(f.Hoehe, hoehe + 15);
    ASSERT_NE(Anschluss(f, true, 2), nullptr) << "the new input has its connector";
    EXPECT_GT(plus->y(), Anschluss(f, true, 2)->y()) << "the + moves below the last input";

    Verbinden(k, f, 1);
    Verbinden(k, f, 2);
    Verbinden(f, a, 1);
    hf->Laufleiste().TEndeEdit->setText("0.01");
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("; ").toStdString();
    Widget(a)->Auffrischen();
    auto* wert = Widget(a)->findChild<QLabel*>("WertLabel");
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->text(), "5.000000");

    // The value display turns the titles red and shows the values; unchecked, they are back.
    hf->Laufleiste().DebugCB->click();
    EXPECT_EQ(Widget(k)->Titel()->text(), "K1=2.5000");
    EXPECT_EQ(Widget(k)->Titel()->palette().color(QPalette::Window), QColor(255, 0, 0));
    hf->Laufleiste().DebugCB->click();
    EXPECT_EQ(Widget(k)->Titel()->text(), "Konstante K1");
    EXPECT_EQ(Widget(k)->Titel()->palette().color(QPalette::Window), QColor(0, 0, 255));
}


TEST_F(KonstruktionsblattTest, ATitleTooLongForItsBlockKeepsItsBeginningInView)
{
    TBauElement& k = Anlegen("Konstante", QPoint(20, 40));
    EXPECT_TRUE(Widget(k)->Titel()->alignment() & Qt::AlignHCenter);
    ASSERT_TRUE(hf->Schaltung().Umbenennen(k, "Hoehe_des_Turms"));
    Widget(k)->Titel()->Anwenden();
    EXPECT_TRUE(Widget(k)->Titel()->alignment() & Qt::AlignLeft) << Widget(k)->Titel()->text().toStdString();
}


// A rename carries the name into the formula that uses it; the function block grows to the lines
// the longer formula wraps to, as after typing it, and undoing gives back name, text and size.
TEST_F(KonstruktionsblattTest, ARenameShowsTheRewrittenFormulaWithAllItsLines)
{
    auto& k = Anlegen("Konstante", QPoint(20, 40));
    auto& f = static_cast<sim::TEditierbaresElement&>(Anlegen("Funktion", QPoint(200, 40)));
    Verbinden(k, f, 1);
    auto* memo = Widget(f)->findChild<QPlainTextEdit*>("Memo");
    ASSERT_NE(memo, nullptr);
    memo->selectAll();
    QTest::keyClicks(memo, "2*K1");
    const int hoehe = f.Hoehe;
    ASSERT_TRUE(hf->Dokument().Ausfuehren(std::make_unique<sim::TUmbenennen>(k, "Fallbeschleunigung_der_Erde")));
    EXPECT_EQ(f.Memo.Text, "2*Fallbeschleunigung_der_Erde");
    EXPECT_EQ(memo->toPlainText(), "2*Fallbeschleunigung_der_Erde");
    EXPECT_GT(f.Hoehe, hoehe) << "the block shows every wrapped line";
    EXPECT_EQ(Widget(f)->height(), f.Hoehe);
    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_EQ(memo->toPlainText(), "2*K1");
    EXPECT_EQ(f.Hoehe, hoehe);
    EXPECT_EQ(k.TypLabel.Bezeichner, "K1");
}

TEST_F(KonstruktionsblattTest, YesNoPropertiesAreChosenFromTheirPickList)
{
    sim::AlleBlocktypenEintragen(); // the real statistics block; TearDown removes it again
    TBauElement& k = hf->Schaltung().Hinzufuegen(sim::BlockErzeugen(sim::TypKennwerte, 20, 40, "KW1"));
    blatt->Abgleichen();
    TEigenschaftenFormular* f = hf->EigenschaftenFormular();
    Blockmenue(k, blatt->EigenschaftenMI);
    const int zeile = f->Zeile("SummeZeigen");
    ASSERT_GE(zeile, 0);
    auto* liste = qobject_cast<QComboBox*>(f->ValueListEditor1->cellWidget(zeile, 1));
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->itemText(0), "ja");
    EXPECT_EQ(liste->itemText(1), "nein");
    EXPECT_EQ(liste->currentText(), "nein");
    EXPECT_EQ(f->ValueListEditor1->cellWidget(f->Zeile("Name"), 1), nullptr) << "a free text row stays a text";
    liste->setCurrentIndex(0);
    QTest::mouseClick(f->OKButton, Qt::LeftButton);
    EXPECT_TRUE(static_cast<sim::TKennwerte&>(k).Zeigen[0]);
}


TEST_F(KonstruktionsblattTest, EscapeDropsABlockChosenButNotPlaced)
{
    QAction* aktion = blatt->Menueeintrag("Operator");
    ASSERT_NE(aktion, nullptr);
    aktion->trigger();
    ASSERT_NE(blatt->AusstehenderCode(), 0);
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : hf.get(), Qt::Key_Escape);
    EXPECT_EQ(blatt->AusstehenderCode(), 0);
    QTest::mouseClick(blatt->Flaeche(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(hf->Schaltung().Anzahl(), 0) << "the press places nothing";
}

} // namespace
} // namespace simapp::test
