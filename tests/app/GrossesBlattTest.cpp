// A model far larger than the view: blocks have widgets only in and near the visible part of the
// sheet, and a block scrolled into view looks and works as every block did before. The wires do
// not depend on which blocks have a widget.

#include "AppTestHilfen.h"
#include "blocks/Funktion.h"
#include "blocks/Schieberegler.h"
#include "main/Reglerleiste.h"
#include "model/befehle/Blockwerte.h"
#include "model/befehle/Umbenennen.h"
#include "model/Dokument.h"
#include "model/Schaltung.h"
#include "persistence/Modelldatei.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace simapp::test {
namespace {

class GrossesBlattTest : public MitProgrammbloecken {
protected:
    static constexpr int Spalten = 30, Zeilen = 30, Dx = 150, Dy = 90;

    // A chain of Spalten x Zeilen function blocks "0.5*x1+<n>" in rows, closed into a loop by an
    // integrator in the row below, saved and opened with "öffnen" as the user would.
    void Oeffnen()
    {
        sim::TDokument d;
        sim::TSchaltung& s = d.Schaltung();
        sim::TBauElement* vorige = nullptr;
        for (int i = 0; i < Spalten * Zeilen; ++i) {
            auto& f = dynamic_cast<sim::TFunktion&>(s.Hinzufuegen(
                sim::BlockErzeugen(sim::TypFunktion, 20 + (i % Spalten) * Dx, 40 + (i / Spalten) * Dy, "F" + std::to_string(i + 1))));
            f.Memo.Text = "0.5*x1+" + std::to_string(i);
            if (vorige) f.Verbinden(1, vorige->Ausgaenge[1].get());
            vorige = &f;
        }
        sim::TBauElement& i = s.Hinzufuegen(sim::BlockErzeugen(sim::TypIntegrierer, 20, 40 + Zeilen * Dy, "I1"));
        i.Verbinden(1, vorige->Ausgaenge[1].get());
        s.Element(0).Verbinden(1, i.Ausgaenge[1].get());
        ASSERT_TRUE(ordner.isValid());
        const QString datei = ordner.filePath("Gross.SML");
        std::ofstream(datei.toStdString(), std::ios::binary) << sim::ModellText(d, hf->Modellumgebung());
        hf->Dateien().Oeffnen(datei);
        ASSERT_EQ(hf->Schaltung().Anzahl(), Spalten * Zeilen + 1);
        QApplication::processEvents();
    }
    sim::TFunktion& Block(int i) { return dynamic_cast<sim::TFunktion&>(hf->Schaltung().Element(i)); }
    sim::TFunktion& Letzter() { return Block(Spalten * Zeilen - 1); }
    sim::TBauElement& Integrierer() { return hf->Schaltung().Element(Spalten * Zeilen); }
    QPlainTextEdit* Memo(const sim::TBauElement& b)
    {
        TBlockWidget* w = blatt->BlockWidget(&b);
        return w ? w->findChild<QPlainTextEdit*>("Memo") : nullptr;
    }
    void ZumEnde()
    {
        blatt->horizontalScrollBar()->setValue(blatt->horizontalScrollBar()->maximum());
        blatt->verticalScrollBar()->setValue(blatt->verticalScrollBar()->maximum());
    }
    void ZumAnfang()
    {
        blatt->horizontalScrollBar()->setValue(0);
        blatt->verticalScrollBar()->setValue(0);
    }
    // Types `text` over the whole memo of `b`, as the user does after a click into it.
    void Tippen(const sim::TBauElement& b, const char* text)
    {
        QPlainTextEdit* memo = Memo(b);
        ASSERT_NE(memo, nullptr) << b.TypLabel.Bezeichner;
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        memo->selectAll();
        QTest::keyClicks(memo, text);
    }
    // Every block the view shows by its place in the core has its widget there, with the model's
    // text: no hole in the view. Returns how many there are.
    int ImBlickGezeigt()
    {
        const QRect blick(blatt->horizontalScrollBar()->value(), blatt->verticalScrollBar()->value(), blatt->viewport()->width(),
                          blatt->viewport()->height());
        int gezeigt = 0;
        for (const auto& e : hf->Schaltung().Elemente()) {
            if (!QRect(e->Links, e->Oben - sim::WerkzeugleisteHoehe, e->Breite, e->Hoehe).intersects(blick)) continue;
            ++gezeigt;
            TBlockWidget* w = blatt->BlockWidget(e.get());
            EXPECT_TRUE(w && w->isVisible() && w->geometry().topLeft() == QPoint(e->Links, e->Oben - sim::WerkzeugleisteHoehe))
                << e->TypLabel.Bezeichner;
            if (auto* f = dynamic_cast<sim::TFunktion*>(e.get()); f && Memo(*f)) {
                EXPECT_EQ(Memo(*f)->toPlainText().toStdString(), f->Memo.Text);
            }
        }
        return gezeigt;
    }
    // Where the widget of `b` is, within the view (the scroll area's viewport).
    bool ImBlick(const sim::TBauElement& b)
    {
        const TBlockWidget* w = blatt->BlockWidget(&b);
        return w && blatt->viewport()->rect().intersects(QRect(w->mapTo(blatt->viewport(), QPoint(0, 0)), w->size()));
    }

    QTemporaryDir ordner;
};

TEST_F(GrossesBlattTest, OpenBuildsWidgetsOnlyNearTheViewAndScrollingBringsTheRest)
{
    Oeffnen();
    const auto widgets = [this] { return blatt->Flaeche()->findChildren<TBlockWidget*>(Qt::FindDirectChildrenOnly).size(); };
    const std::size_t amAnfang = widgets();
    EXPECT_GT(amAnfang, 0u);
    EXPECT_LT(amAnfang, std::size_t(Spalten * Zeilen / 4)) << "not a widget for every block";
    EXPECT_NE(blatt->BlockWidget(&Block(0)), nullptr);
    EXPECT_EQ(blatt->BlockWidget(&Letzter()), nullptr);
    EXPECT_GE(blatt->Flaeche()->width(), Letzter().Links + Letzter().Breite) << "the sheet still scrolls to every block";

    EXPECT_GT(ImBlickGezeigt(), 20);

    ZumEnde();
    EXPECT_GT(ImBlickGezeigt(), 20);
    ASSERT_TRUE(ImBlick(Letzter()));
    EXPECT_EQ(Memo(Letzter())->toPlainText(), QString("0.5*x1+%1").arg(Spalten * Zeilen - 1));
    EXPECT_EQ(blatt->BlockWidget(&Block(0)), nullptr) << "a widget far from the view goes";
    EXPECT_LT(widgets(), std::size_t(Spalten * Zeilen / 4));
    // Half way down and across, a step at a time as the wheel scrolls.
    ZumAnfang();
    for (int schritt = 0; schritt < 20; ++schritt) {
        blatt->verticalScrollBar()->setValue(blatt->verticalScrollBar()->value() + 60);
        blatt->horizontalScrollBar()->setValue(blatt->horizontalScrollBar()->value() + 90);
    }
    EXPECT_GT(ImBlickGezeigt(), 20);
    ZumAnfang();
    ASSERT_TRUE(ImBlick(Block(0)));
    EXPECT_EQ(Memo(Block(0))->toPlainText(), "0.5*x1+0");
}

// A connector's width decides where its wire leaves: a block without a widget must have the width
// its widget would give it ("Sf(t)dt o" of the integrator), or the wires jump when it scrolls into
// view.
TEST_F(GrossesBlattTest, WiresStayWhereTheyAreWhenBlocksScrollIntoView)
{
    Oeffnen();
    ASSERT_EQ(blatt->BlockWidget(&Integrierer()), nullptr);
    const sim::TAnschluss& ausgang = *Integrierer().Ausgaenge[1];
    const int breite = ausgang.Breite, links = ausgang.Links;
    const std::vector<sim::TStrecke> vorher = blatt->Verdrahtung().Strecken;
    blatt->verticalScrollBar()->setValue(blatt->verticalScrollBar()->maximum());
    ASSERT_TRUE(ImBlick(Integrierer()));
    blatt->Neuzeichnen();
    EXPECT_EQ(ausgang.Breite, breite);
    EXPECT_EQ(ausgang.Links, links);
    const std::vector<sim::TStrecke>& nachher = blatt->Verdrahtung().Strecken;
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_EQ(nachher[i].x1, vorher[i].x1) << i;
        EXPECT_EQ(nachher[i].y1, vorher[i].y1) << i;
        EXPECT_EQ(nachher[i].x2, vorher[i].x2) << i;
        EXPECT_EQ(nachher[i].y2, vorher[i].y2) << i;
    }
}

TEST_F(GrossesBlattTest, ABlockScrolledIntoViewIsEditedAndTheEditUndone)
{
    Oeffnen();
    hf->Dokument().AlsGespeichertMarkieren();
    // The first block: typed into right after the open.
    Tippen(Block(0), "x1*2");
    EXPECT_EQ(Block(0).Memo.Text, "x1*2");
    EXPECT_TRUE(hf->Dokument().Geaendert());
    // The last one, far away: scrolled to, typed into, undone.
    ZumEnde();
    ASSERT_TRUE(ImBlick(Letzter()));
    EXPECT_NE(blatt->BlockWidget(&Block(0)), nullptr) << "the widget being typed into stays";
    Tippen(Letzter(), "x1-1");
    EXPECT_EQ(Letzter().Memo.Text, "x1-1");
    EXPECT_EQ(blatt->BlockWidget(&Block(0)), nullptr) << "once the user left it, the far widget goes";
    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_EQ(Letzter().Memo.Text, "0.5*x1+899");
    EXPECT_EQ(Memo(Letzter())->toPlainText(), "0.5*x1+899");
    // Undoing the first edit reaches a block that has no widget now; back in view, it shows it.
    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_EQ(Block(0).Memo.Text, "0.5*x1+0");
    ZumAnfang();
    EXPECT_EQ(Memo(Block(0))->toPlainText(), "0.5*x1+0");
    EXPECT_FALSE(hf->Dokument().Geaendert());
}

// A rename rewrites the formulas that use the name, far from the view too: such a block grows to
// the lines its longer formula wraps to, as one with a widget does, and its widget agrees later.
TEST_F(GrossesBlattTest, ARenameGrowsAFormulaFarFromTheViewAsItsWidgetWould)
{
    Oeffnen();
    sim::TFunktion& f = Letzter();
    ASSERT_EQ(blatt->BlockWidget(&f), nullptr);
    ASSERT_TRUE(hf->Dokument().Ausfuehren(std::make_unique<sim::TTextSetzen>(f, "2*F899", 1)));
    const int hoehe = f.Hoehe;
    ASSERT_TRUE(hf->Dokument().Ausfuehren(std::make_unique<sim::TUmbenennen>(Block(Spalten * Zeilen - 2), "Fallbeschleunigung_der_Erde")));
    ASSERT_EQ(f.Memo.Text, "2*Fallbeschleunigung_der_Erde");
    EXPECT_GT(f.Hoehe, hoehe) << "the block shows every wrapped line";
    const int gewachsen = f.Hoehe;
    ZumEnde();
    ASSERT_TRUE(ImBlick(f));
    EXPECT_EQ(f.Hoehe, gewachsen) << "the widget counts the same lines";
    EXPECT_EQ(blatt->BlockWidget(&f)->height(), f.Hoehe);
    ZumAnfang();
    ASSERT_EQ(blatt->BlockWidget(&f), nullptr);
    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_EQ(f.Memo.Text, "2*F899");
    EXPECT_EQ(f.Hoehe, hoehe);
}

// Overlapping blocks whose widgets came at different times stack as the model orders them: the
// later block on top, though its widget is the older.
TEST_F(GrossesBlattTest, BlocksComingIntoViewStackInTheModelsOrder)
{
    Oeffnen();
    sim::TFunktion& frueher = Block(Spalten * Zeilen - 2);
    sim::TFunktion& spaeter = Letzter();
    ASSERT_EQ(blatt->BlockWidget(&frueher), nullptr);
    spaeter.Links = 400;
    spaeter.Oben = 300;
    blatt->Neuzeichnen();
    ASSERT_NE(blatt->BlockWidget(&spaeter), nullptr);
    frueher.Links = spaeter.Links + spaeter.Breite / 2;
    frueher.Oben = spaeter.Oben;
    blatt->Neuzeichnen();
    ASSERT_NE(blatt->BlockWidget(&frueher), nullptr);
    const QPoint beide(frueher.Links + 5, frueher.Oben + frueher.Hoehe / 2 - sim::WerkzeugleisteHoehe);
    QWidget* dort = blatt->Flaeche()->childAt(beide);
    ASSERT_NE(dort, nullptr);
    TBlockWidget* oben = blatt->BlockWidget(&spaeter);
    EXPECT_TRUE(dort == oben || oben->isAncestorOf(dort)) << dort->objectName().toStdString();
}

// Moving a selection brings its blocks from beyond the view into it while the mouse moves.
TEST_F(GrossesBlattTest, ASelectionDraggedIntoViewShowsAllItsBlocks)
{
    Oeffnen();
    sim::TFunktion& gezogen = Block(6);
    sim::TFunktion& mit = Block(9);
    ASSERT_NE(blatt->BlockWidget(&gezogen), nullptr);
    ASSERT_EQ(blatt->BlockWidget(&mit), nullptr);
    blatt->AuswahlSetzen({&gezogen, &mit});
    TBlockWidget* w = blatt->BlockWidget(&gezogen);
    const QPoint griff(w->width() / 2, 3); // on the title
    QTest::mousePress(w, Qt::LeftButton, {}, griff);
    QTest::mouseMove(w, griff - QPoint(600, 0));
    EXPECT_EQ(mit.Links, 20 + 9 * Dx - 600);
    ASSERT_TRUE(ImBlick(mit)) << "before the mouse is released";
    EXPECT_EQ(blatt->BlockWidget(&mit)->geometry().topLeft(), QPoint(mit.Links, mit.Oben - sim::WerkzeugleisteHoehe));
    QTest::mouseRelease(w, Qt::LeftButton, {}, griff - QPoint(600, 0));
    EXPECT_EQ(mit.Links, 20 + 9 * Dx - 600);
    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_EQ(mit.Links, 20 + 9 * Dx);
}

// The track bar of a slider stands in the main window wherever its block is: its menu reaches the
// block though the block is far from the view.
TEST_F(GrossesBlattTest, ASlidersTrackBarOpensTheMenuOfItsBlockFarFromTheView)
{
    Oeffnen();
    auto& regler = dynamic_cast<sim::TSchiebeRegler&>(
        hf->Schaltung().Hinzufuegen(sim::BlockErzeugen(sim::TypSchiebeRegler, 20 + Spalten * Dx, 40 + Zeilen * Dy, "S1")));
    blatt->Abgleichen();
    ASSERT_EQ(blatt->BlockWidget(&regler), nullptr);
    TLabeledTrackBar* leiste = hf->Reglerleiste().TrackBar(&regler);
    ASSERT_NE(leiste, nullptr);
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(5, 5), leiste->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(leiste, &klick);
    EXPECT_TRUE(blatt->Blockmenue->isVisible());
    blatt->Blockmenue->hide();
    blatt->LoeschenMI->trigger();
    EXPECT_EQ(hf->Schaltung().Anzahl(), Spalten * Zeilen + 1) << "the slider is gone";
}

} // namespace
} // namespace simapp::test
