// The Pascal window and the "Pascal-Ausgabe" tab: a block's program edited in the window and
// taken over or dropped, and the lines a running program writes appearing in the tab.

#include "AppTestHilfen.h"
#include "sheet/BlockWidgets.h"
#include "Blocktypen.h"
#include "main/HauptFormular.h"
#include "sheet/Konstruktionsblatt.h"
#include "editors/PascalFormular.h"
#include "model/Schaltung.h"
#include "pascal/PascalFunktion.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace simapp::test {
namespace {

// A state block whose value is the number of steps done.
class TZaehler : public sim::TSynchronElement {
public:
    explicit TZaehler(const std::string& bezeichner) : TSynchronElement(12, 0, 1, 0, 0, bezeichner) {}
    void down() override { SetA(A[1] + 1); }
};

// An output block that reads its input at every step, as a display does.
class TLeser : public sim::TAusgabeElement {
public:
    explicit TLeser(const std::string& bezeichner) : TAusgabeElement(18, 1, 0, 0, 0, bezeichner) {}
    void Clock() override { Eingangswert(1); }
};

class PascalFormularTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The construction menu offers the types the factory knows when the window is built.
        sim::AlleBlocktypenEintragen();
        AlleBlockInhalteEintragen();
        hf = std::make_unique<THauptFormular>();
        formular = new TPascalFormular(hf->Dokument(), hf.get());
        hf->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hf.get()));
        auto& s = hf->Schaltung();
        zaehler = &s.Hinzufuegen(std::make_unique<TZaehler>("Z1"));
        pascal = static_cast<sim::TPascalFunktion*>(&s.Hinzufuegen(std::make_unique<sim::TPascalFunktion>(0, 0, "P1")));
        pascal->Verbinden(1, zaehler->Ausgaenge[1].get());
    }
    void TearDown() override
    {
        hf.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<THauptFormular> hf;
    TPascalFormular* formular = nullptr; // owned by hf
    sim::TBauElement* zaehler = nullptr;
    sim::TPascalFunktion* pascal = nullptr;
};

TEST_F(PascalFormularTest, WritelnZeilenErscheinenImTab)
{
    auto& s = hf->Schaltung();
    auto& leser = s.Hinzufuegen(std::make_unique<TLeser>("L1"));
    leser.Verbinden(1, pascal->Ausgaenge[1].get());
    pascal->Memo.Text = "begin writeln('Schritt ',Z1); end;";
    hf->Laufleiste().deltaTEdit->setText("0.001");
    hf->Laufleiste().TAnfangEdit->setText("0");
    hf->Laufleiste().TEndeEdit->setText("0.003");
    hf->Ansichten().PascalMemo->setPlainText("vom letzten Lauf");

    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);

    EXPECT_EQ(hf->Ansichten().PascalMemo->toPlainText(), "Schritt 1\nSchritt 2\nSchritt 3");
    EXPECT_TRUE(hf->Ansichten().PageControl1->isTabVisible(hf->Ansichten().PageControl1->indexOf(hf->Ansichten().PascalTS)));
}

TEST_F(PascalFormularTest, QuelltextUebernehmenUndAbbrechen)
{
    pascal->EditorButtonClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(formular));
    EXPECT_EQ(formular->windowTitle(), "PascalFormular");
    EXPECT_EQ(formular->QuelltextMemo->toPlainText(), "begin\n Result:=0;\nend;");

    formular->QuelltextMemo->setPlainText("begin\n Result:=7;\nend;");
    QTest::mouseClick(formular->AbbrechenButton, Qt::LeftButton);
    EXPECT_FALSE(formular->isVisible());
    EXPECT_EQ(pascal->Memo.Text, "begin\r\n Result:=0;\r\nend;");

    pascal->EditorButtonClick();
    formular->QuelltextMemo->setPlainText("begin\n Result:=7;\nend;");
    QTest::mouseClick(formular->UebernehmenButton, Qt::LeftButton);
    EXPECT_FALSE(formular->isVisible());
    EXPECT_EQ(pascal->Memo.Text, "begin\r\n Result:=7;\r\nend;");
    pascal->Init();
    EXPECT_EQ(pascal->GetA(), 7);
}

TEST_F(PascalFormularTest, KnoepfeDesBlocks)
{
    QAction* aktion = hf->Blatt()->Menueeintrag("PascalFunktion");
    ASSERT_NE(aktion, nullptr);
    auto& s = hf->Schaltung();
    const int vorher = s.Anzahl();
    aktion->trigger();
    QTest::mouseClick(hf->Blatt()->Flaeche(), Qt::LeftButton, {}, QPoint(200, 150));
    ASSERT_EQ(s.Anzahl(), vorher + 1);
    auto* neu = dynamic_cast<sim::TPascalFunktion*>(&s.Element(s.Anzahl() - 1));
    ASSERT_NE(neu, nullptr);
    neu->Memo.Text = "begin Result:=5; end;";

    auto* knopf = hf->Blatt()->BlockWidget(neu)->findChild<QToolButton*>("AssistentButton");
    ASSERT_NE(knopf, nullptr);
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(formular->isVisible());
    EXPECT_EQ(formular->QuelltextMemo->toPlainText(), "begin Result:=5; end;");
    EXPECT_EQ(sim::PascalBearbeitung(hf->Schaltung()).Block, neu);

    auto* plus = hf->Blatt()->BlockWidget(neu)->findChild<QToolButton*>("PlusLabel");
    ASSERT_NE(plus, nullptr);
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(neu->AnzahlEingaenge, 2);
}

} // namespace
} // namespace simapp::test

namespace simapp::test {
namespace {

// A program taken over from the window shows in the block at once.
TEST_F(PascalFormularTest, TheBlockShowsTheProgramTakenOverAtOnce)
{
    hf->Blatt()->Abgleichen();
    auto* memo = hf->Blatt()->BlockWidget(pascal)->findChild<QPlainTextEdit*>("Memo");
    ASSERT_NE(memo, nullptr);
    pascal->EditorButtonClick();
    formular->QuelltextMemo->setPlainText("var i: Integer;\nbegin\n i := 7;\n writeln('Schritt', i);\n Result := i;\nend;");
    QTest::mouseClick(formular->UebernehmenButton, Qt::LeftButton);
    EXPECT_EQ(memo->toPlainText(), "var i: Integer;\nbegin\n i := 7;\n writeln('Schritt', i);\n Result := i;\nend;");
}

} // namespace
} // namespace simapp::test
