// The help window: "Online-Hilfe" opens the contents page, the block menu's and the properties
// window's "Hilfe" open the page of the block's help context, its buttons go back, forward and to
// the contents, and a program without its help folder says where it looked.

#include "AppTestHilfen.h"
#include "Blocktypen.h"
#include "dialogs/EigenschaftenFormular.h"
#include "dialogs/HilfeFormular.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "persistence/Hilfe.h"
#include "sheet/Konstruktionsblatt.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include <set>

namespace simapp::test {
namespace {

// The help context numbers of the block types, also those a block takes only once initialised
// (the graphs' common page) and those of blocks whose class is not built yet.
const std::set<int> Blockkontexte = {1001, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
                                     1023, 1025, 1029, 1030, 1033, 1034, 1040, 1061, 1062, 1063, 1064, 1080};

// The title of an HTML page as its file gives it.
QString Seitentitel(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const auto treffer = QRegularExpression("<title>([^<]*)</title>").match(QString::fromUtf8(f.readAll()));
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

class HilfeFormularTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The folder the program beside the tests finds, as it would find it itself.
        ordner = sim::HilfeordnerSuchen(SIMULATION_PROGRAMM);
        hilfe = std::make_unique<sim::THilfe>(ordner);
        hf = std::make_unique<THauptFormular>();
        hf->HilfeordnerSetzen(QString::fromStdString(ordner));
        hf->show();
    }
    void TearDown() override
    {
        hf->Dokument().AlsGespeichertMarkieren();
        hf.reset();
        AppTest::TearDown();
    }
    THilfeFormular& Fenster() const
    {
        THilfeFormular* f = hf->findChild<THilfeFormular*>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static QUrl Url(const std::string& seite) { return QUrl::fromLocalFile(QString::fromStdString(seite)); }
    // The window shows `seite`: its source, its text and its title.
    void Zeigt(const std::string& seite) const
    {
        THilfeFormular& f = Fenster();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Seite(), Url(seite));
        EXPECT_TRUE(QFileInfo(QString::fromStdString(seite)).isFile()) << seite;
        EXPECT_FALSE(f.Browser->toPlainText().trimmed().isEmpty()) << seite;
        const QString titel = Seitentitel(QString::fromStdString(seite));
        EXPECT_FALSE(titel.isEmpty()) << seite;
        EXPECT_EQ(f.windowTitle(), titel);
    }

    std::string ordner;
    std::unique_ptr<sim::THilfe> hilfe;
    std::unique_ptr<THauptFormular> hf;
};

TEST_F(HilfeFormularTest, OnlineHilfeOpensTheContentsAndTheButtonsNavigate)
{
    EXPECT_EQ(hf->findChild<THilfeFormular*>(), nullptr) << "made on first use";
    hf->Menues().OnlineHilfeMI->trigger();
    Zeigt(hilfe->Inhalt());
    THilfeFormular& f = Fenster();
    EXPECT_FALSE(f.ZurueckTB->isEnabled());
    EXPECT_FALSE(f.VorTB->isEnabled());

    // The second link of the contents ("Blöcke"; the first is the page itself), chosen with the
    // keyboard as a reader would.
    f.Browser->setFocus();
    QTest::keyClick(f.Browser, Qt::Key_Tab);
    QTest::keyClick(f.Browser, Qt::Key_Tab);
    QTest::keyClick(f.Browser, Qt::Key_Return);
    const QUrl verlinkt = f.Seite();
    ASSERT_EQ(verlinkt, Url(ordner + "/bloecke/index.html"));
    Zeigt(verlinkt.toLocalFile().toStdString());
    EXPECT_TRUE(f.ZurueckTB->isEnabled());

    f.ZurueckTB->click();
    EXPECT_EQ(f.Seite(), Url(hilfe->Inhalt()));
    EXPECT_TRUE(f.VorTB->isEnabled());
    f.VorTB->click();
    EXPECT_EQ(f.Seite(), verlinkt);
    f.InhaltTB->click();
    Zeigt(hilfe->Inhalt());
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
}

TEST_F(HilfeFormularTest, EveryBlockContextOpensItsOwnPage)
{
    for (int kontext : Blockkontexte) {
        SCOPED_TRACE(kontext);
        ASSERT_TRUE(hilfe->Kontexte().contains(kontext));
        hf->HilfeZeigen(kontext);
        Zeigt(hilfe->Seite(kontext));
        EXPECT_NE(Fenster().Seite(), Url(hilfe->Inhalt()));
    }
    EXPECT_EQ(hf->findChildren<THilfeFormular*>().size(), 1) << "one window for every page";
}

TEST_F(HilfeFormularTest, BlockMenuAndPropertiesWindowOpenTheBlocksPage)
{
    sim::AlleBlocktypenEintragen();
    hf->Blatt()->MenueAktualisieren();
    TKonstruktionsblatt& blatt = *hf->Blatt();
    int geprueft = 0;
    for (int typ = 0; typ < sim::AnzahlTypen; ++typ) {
        if (!sim::BlocktypBekannt(typ)) continue;
        SCOPED_TRACE(typ);
        sim::TBauElement& block = sim::BlockAnlegen(hf->Dokument(), typ, 20 + 10 * typ, 20 + 10 * typ);
        EXPECT_TRUE(Blockkontexte.contains(block.Hilfekontext)) << block.Hilfekontext;
        const std::string seite = hilfe->Seite(block.Hilfekontext);

        TBlockWidget* widget = blatt.BlockWidget(&block);
        ASSERT_NE(widget, nullptr);
        blatt.BlockmenueZeigen(*widget, QPoint(0, 0));
        blatt.Blockmenue->hide();
        ASSERT_TRUE(blatt.HilfeMI->isEnabled());
        blatt.HilfeMI->trigger();
        Zeigt(seite);

        hf->HilfeInhaltZeigen();
        hf->EigenschaftenZeigen(block);
        hf->EigenschaftenFormular()->HilfeButton->click();
        Zeigt(seite);
        hf->EigenschaftenFormular()->AbbrechenButton->click();
        ++geprueft;
    }
    EXPECT_GE(geprueft, 15) << "the factory builds most block types";
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
}

TEST_F(HilfeFormularTest, WithoutItsHelpFolderTheProgramSaysWhereItLooked)
{
    // The test program lies where no help folder is beside it.
    THauptFormular ohne;
    ohne.Menues().OnlineHilfeMI->trigger();
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].startsWith("Die Hilfeseiten wurden nicht gefunden")) << Meldungen[0].toStdString();
    EXPECT_EQ(ohne.findChild<THilfeFormular*>(), nullptr);
    // A folder without its context file is refused with a message as well.
    ohne.HilfeordnerSetzen(QString::fromStdString(ordner) + "/bloecke");
    ohne.HilfeZeigen(1010);
    EXPECT_EQ(Meldungen.size(), 2);
    EXPECT_EQ(ohne.findChild<THilfeFormular*>(), nullptr);
}

} // namespace
} // namespace simapp::test
