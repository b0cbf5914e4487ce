// The function table, equation and aggregator blocks on the sheet, the table editor and the
// interpolation window, used as a person would; a model of all three saved, reopened in the
// window and run gives what the headless runner prints.

#include "AppTestHilfen.h"
#include "AppTestbloecke.h"

#include "Blocktypen.h"
#include "Stapellauf.h"
#include "base/Zahltext.h"
#include "blocks/Aggregierer.h"
#include "blocks/Funktion.h"
#include "blocks/Gleichung.h"
#include "blocks/Tafel.h"
#include "model/Elementtypen.h"
#include "model/befehle/Verbinden.h"
#include "output/Anzeige.h"
#include "persistence/Modelldatei.h"
#include "sheet/BlockWidgets.h"
#include "sheet/Konstruktionsblatt.h"
#include "tables/GitterAnsicht.h"
#include "tables/InterpolationsFormular.h"
#include "tables/Tabellendialoge.h"
#include "tables/TafelFormular.h"
#include "tables/Tafelgitter.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

namespace simapp::test {
namespace {

namespace fs = std::filesystem;
using sim::TBauElement;

class Verfahren : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        TestbloeckeAustragen();
        sim::AlleBlocktypenEintragen();
        AlleBlockInhalteEintragen();
        hf = std::make_unique<THauptFormular>();
        interpolation = new TInterpolationsFormular(*hf, hf.get());
        tafel = new TTafelFormular(*hf, hf.get());
        hf->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hf.get()));
        blatt = hf->Blatt();
        blatt->MenueAktualisieren();
    }
    void TearDown() override
    {
        hf.reset();
        for (int typ = 0; typ < sim::AnzahlTypen; ++typ) BlockInhaltEintragen(typ, nullptr);
        TestbloeckeAustragen();
        Standardtabellendialoge();
        AppTest::TearDown();
    }

    TBauElement& Anlegen(const char* eintrag, QPoint punkt)
    {
        QAction* aktion = blatt->Menueeintrag(eintrag);
        EXPECT_NE(aktion, nullptr) << eintrag;
        EXPECT_TRUE(aktion && aktion->isEnabled()) << eintrag;
        aktion->trigger();
        QTest::mouseClick(blatt->Flaeche(), Qt::LeftButton, {}, punkt);
        return hf->Schaltung().Element(hf->Schaltung().Anzahl() - 1);
    }
    void Verbinden(TBauElement& von, int ausgang, TBauElement& nach, int eingang)
    {
        ASSERT_TRUE(hf->Dokument().Ausfuehren(std::make_unique<sim::TVerbinden>(nach, eingang, *von.Ausgaenge[static_cast<std::size_t>(ausgang)])));
    }
    template <class W> W* In(const TBauElement& b, const char* name) { return blatt->BlockWidget(&b)->findChild<W*>(name); }
    // Types `text` into cell (spalte, zeile) of a grid view, as a user does, and commits it.
    static void Tippen(QAbstractItemView* ansicht, int zeile, int spalte, const QString& text)
    {
        const QModelIndex index = ansicht->model()->index(zeile, spalte);
        ansicht->setCurrentIndex(index);
        ansicht->edit(index);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : ansicht->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // What Return does in a focused editor (the offscreen windows have no focus).
        emit ansicht->itemDelegate()->commitData(editor);
        // A grid rebuilt by the edit has closed its editors already.
        if (ansicht->indexWidget(index) == editor) emit ansicht->itemDelegate()->closeEditor(editor);
    }
    static sim::TTafelzeilen Zeilen(const sim::TStringGridExt& g) { return sim::TafelAusGitter(g); }

    std::unique_ptr<THauptFormular> hf;
    TKonstruktionsblatt* blatt = nullptr;
    TInterpolationsFormular* interpolation = nullptr;
    TTafelFormular* tafel = nullptr;
};

TEST_F(Verfahren, BloeckeAusDemMenueMitIhrenBedienelementen)
{
    auto& t = static_cast<sim::TTafel&>(Anlegen("Funktions-Tafel", QPoint(20, 40)));
    auto& g = static_cast<sim::TGleichung&>(Anlegen("Gleichung", QPoint(240, 40)));
    auto& a = static_cast<sim::TAggregierer&>(Anlegen("Aggregierer", QPoint(400, 40)));
    EXPECT_EQ(g.Eingaenge[2]->Beschriftung, "x");

    // The table's rows in its grid; a typed cell is an edit of the document.
    auto* gitter = In<QTableWidget>(t, "TafelGitter");
    ASSERT_NE(gitter, nullptr);
    ASSERT_EQ(gitter->rowCount(), 2);
    EXPECT_EQ(gitter->item(1, 4)->text(), "1");
    gitter->item(1, 4)->setText("2*x");
    EXPECT_EQ(t.Zeilen[1][4], "2*x");
    EXPECT_TRUE(hf->Dokument().Geaendert());
    hf->Dokument().Rueckgaengig();
    blatt->Neuzeichnen();
    EXPECT_EQ(gitter->item(1, 4)->text(), "1") << "the grid follows the undone edit";

    // The aggregator starts with "Summe"; the list and the "+" are edits too.
    auto* typ = In<QComboBox>(a, "AggregatTypCB");
    ASSERT_NE(typ, nullptr);
    EXPECT_EQ(typ->currentText(), "Summe");
    EXPECT_EQ(In<QLabel>(a, "XBereichLabel")->text(), "x=1..10(1)");
    EXPECT_FALSE(In<QLabel>(a, "YBereichLabel")->isVisible());
    typ->setFocus();
    QTest::keyClick(typ, Qt::Key_Down);
    EXPECT_EQ(a.AggregatTypItemIndex, 1);
    auto* plus = In<QToolButton>(a, "ParameterPlusLabel");
    ASSERT_NE(plus, nullptr);
    const int hoehe = a.Hoehe;
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(a.AnzahlAusgaenge, 3);
    EXPECT_EQ(blatt->BlockWidget(&a)->height(), hoehe + 15);
    EXPECT_TRUE(In<QLabel>(a, "YBereichLabel")->isVisible());
    EXPECT_EQ(In<QLabel>(a, "YBereichLabel")->text(), "y=1..10(1)");
    EXPECT_FALSE(plus->isVisible());
    QWidget* ausgang3 = blatt->BlockWidget(&a)->AnschlussWidget(a.Ausgaenge[3].get());
    ASSERT_NE(ausgang3, nullptr);
    // Output 3 dropped on itself while it feeds nothing: the second parameter goes again.
    QTest::mousePress(ausgang3, Qt::LeftButton, {}, ausgang3->rect().center());
    QTest::mouseRelease(ausgang3, Qt::LeftButton, {}, ausgang3->rect().center());
    EXPECT_EQ(a.AnzahlAusgaenge, 2);
    EXPECT_EQ(blatt->BlockWidget(&a)->height(), hoehe);
    EXPECT_FALSE(In<QLabel>(a, "YBereichLabel")->isVisible());
    EXPECT_TRUE(plus->isVisible());
}

TEST_F(Verfahren, TafelEditorMitSeinenRegelnUndDateien)
{
    auto& t = static_cast<sim::TTafel&>(Anlegen("Funktions-Tafel", QPoint(20, 40)));
    QTest::mouseClick(In<QToolButton>(t, "EllipseButton"), Qt::LeftButton);
    ASSERT_TRUE(tafel->isVisible());
    EXPECT_EQ(tafel->windowTitle(), QString::fromStdString(t.GetBezeichner() + " editieren"));
    EXPECT_EQ(tafel->RowCountEdit->text(), "2");
    EXPECT_EQ(Zeilen(tafel->Gitter), t.Zeilen);

    // A typed bound is the neighbour's too; a wrong one is marked in both.
    Tippen(tafel->TafelStringGrid, 0, 2, "1.5");
    EXPECT_EQ(tafel->Gitter.Cells(1, 1), "1.5");
    Tippen(tafel->TafelStringGrid, 1, 0, "(");
    EXPECT_EQ(tafel->Gitter.Cells(0, 1), "?");
    EXPECT_EQ(tafel->Gitter.Cells(3, 0), "?");
    Tippen(tafel->TafelStringGrid, 1, 0, "]");
    EXPECT_EQ(tafel->Gitter.Cells(3, 0), "]");

    tafel->RowCountEdit->setText("0");
    QTest::mouseClick(tafel->AendernButton, Qt::LeftButton);
    EXPECT_EQ(Meldungen.value(0), "Die Anzahl der Intervalle muss zwischen 1 und 10000 liegen.");
    tafel->RowCountEdit->setText("3");
    QTest::mouseClick(tafel->AendernButton, Qt::LeftButton);
    ASSERT_EQ(tafel->Gitter.RowCount(), 3);
    Tippen(tafel->TafelStringGrid, 1, 2, "4");
    Tippen(tafel->TafelStringGrid, 2, 4, "x*x");

    // Saved as CSV, then a cancelled open keeps the rows, and the file reads back.
    const fs::path ordner = fs::temp_directory_path() / ("sim-tafelformular-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const sim::TTafelzeilen bearbeitet = Zeilen(tafel->Gitter);
    Tabellendialoge().Speichern = [&](QWidget*, const QString&, const QStringList&, int& filter) {
        filter = 2;
        return QString::fromStdString((ordner / "tafel").string());
    };
    tafel->TafelSpeichernClick();
    EXPECT_EQ(tafel->windowTitle(), QString::fromStdString((ordner / "tafel.csv").string()));
    Tabellendialoge().Oeffnen = [](QWidget*, const QString&, const QStringList&) { return QString(); };
    tafel->TafelLadenClick();
    EXPECT_EQ(Zeilen(tafel->Gitter), bearbeitet);
    sim::TafelInsGitter(tafel->Gitter, sim::StandardTafel());
    EXPECT_TRUE(tafel->TafelLaden(QString::fromStdString((ordner / "tafel.csv").string())));
    EXPECT_EQ(Zeilen(tafel->Gitter), bearbeitet);
    EXPECT_EQ(tafel->RowCountEdit->text(), "3");
    fs::remove_all(ordner);

    QTest::mouseClick(tafel->TafelUebernehmenButton, Qt::LeftButton);
    EXPECT_FALSE(tafel->isVisible());
    EXPECT_EQ(t.Zeilen, bearbeitet);
    EXPECT_EQ(In<QTableWidget>(t, "TafelGitter")->rowCount(), 3);
    EXPECT_EQ(In<QTableWidget>(t, "TafelGitter")->item(2, 4)->text(), "x*x");
}

TEST_F(Verfahren, InterpolationFuellt)
{
    // For the table editor: all three methods.
    auto& t = static_cast<sim::TTafel&>(Anlegen("Funktions-Tafel", QPoint(20, 40)));
    t.EditorButtonClick();
    QTest::mouseClick(tafel->InterpolationsButton, Qt::LeftButton);
    ASSERT_TRUE(interpolation->isVisible());
    for (QRadioButton* knopf : interpolation->Interpolationsarten) EXPECT_TRUE(knopf->isEnabled());
    EXPECT_FALSE(interpolation->mEdit->isVisible());
    const char* punkte[][2] = {{"0", "0"}, {"1", "2"}, {"3", "2"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) Tippen(interpolation->StuetzstellenGrid, r, c, punkte[r][c]);
    QTest::mouseClick(interpolation->TafelButton, Qt::LeftButton);
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("; ").toStdString();
    EXPECT_FALSE(interpolation->isVisible());
    EXPECT_EQ(Zeilen(tafel->Gitter),
              (sim::TTafelzeilen{{"]", "-oo", "0", "[", "0"}, {"[", "0", "1", "[", "2*x"}, {"[", "1", "3", "]", "2"}, {"]", "3", "oo", "[", "0"}}));
    EXPECT_EQ(tafel->RowCountEdit->text(), "4");

    // Splines want a start slope, and an odd number of points; the window stays open.
    QTest::mouseClick(tafel->InterpolationsButton, Qt::LeftButton);
    interpolation->Interpolationsarten[1]->click();
    EXPECT_TRUE(interpolation->mEdit->isVisible());
    QTest::mouseClick(interpolation->TafelButton, Qt::LeftButton);
    EXPECT_EQ(Meldungen.value(0), "Anfangssteigung muss angegeben werden.");
    interpolation->mEdit->setText("1");
    Tippen(interpolation->StuetzstellenGrid, 3, 0, "4");
    Tippen(interpolation->StuetzstellenGrid, 3, 1, "5");
    QTest::mouseClick(interpolation->TafelButton, Qt::LeftButton);
    EXPECT_EQ(Meldungen.value(1), "Anzahl der Stützstellen muss bei Splines ungerade sein. ");
    EXPECT_TRUE(interpolation->isVisible());
    interpolation->close();

    // For a function block: only the polynomial, written in the name of the block feeding it.
    auto& k = Anlegen("Konstante", QPoint(20, 200));
    static_cast<sim::TEditierbaresElement&>(k).Memo.Text = "3";
    auto& f = static_cast<sim::TFunktion&>(Anlegen("Funktion", QPoint(200, 200)));
    Verbinden(k, 1, f, 1);
    QTest::mouseClick(In<QToolButton>(f, "AssistentButton"), Qt::LeftButton);
    ASSERT_TRUE(interpolation->isVisible());
    EXPECT_FALSE(interpolation->Interpolationsarten[0]->isEnabled());
    EXPECT_FALSE(interpolation->Interpolationsarten[1]->isEnabled());
    EXPECT_TRUE(interpolation->Interpolationsarten[2]->isChecked());
    interpolation->Gitter.Clear();
    Tippen(interpolation->StuetzstellenGrid, 2, 1, "3");
    for (int r = 0; r < 3; ++r) Tippen(interpolation->StuetzstellenGrid, r, 0, QString::number(r + 1));
    Tippen(interpolation->StuetzstellenGrid, 0, 1, "0");
    Tippen(interpolation->StuetzstellenGrid, 1, 1, "0");
    QTest::mouseClick(interpolation->TafelButton, Qt::LeftButton);
    EXPECT_FALSE(interpolation->isVisible());
    EXPECT_EQ(f.Memo.Text, "1.5*K1^2-4.5*K1+3");
    blatt->Neuzeichnen();
    EXPECT_EQ(In<QPlainTextEdit>(f, "Memo")->toPlainText(), "1.5*K1^2-4.5*K1+3");
}

TEST_F(Verfahren, GespeichertGeoeffnetUndGerechnetWieOhneFenster)
{
    // A table of the time, an equation solving y² = 2 + that, an aggregator integrating p·q·y over
    // its two parameters; a display on each. (The table is F1: it shares the letter of functions.)
    auto& z = Anlegen("Zeit", QPoint(20, 40));
    auto& t = static_cast<sim::TTafel&>(Anlegen("Funktions-Tafel", QPoint(100, 40)));
    t.Zeilen = {{"]", "-oo", "0.5", "[", "x1"}, {"[", "0.5", "oo", "[", "1-x^2"}};
    auto& g = static_cast<sim::TGleichung&>(Anlegen("Gleichung", QPoint(300, 40)));
    g.yMin = 0;
    g.epsilon = 1E-10L;
    auto& fg = static_cast<sim::TFunktion&>(Anlegen("Funktion", QPoint(300, 160)));
    fg.Memo.Text = "x1*x1-2-x2";
    fg.PlusLabelClick();
    auto& a = static_cast<sim::TAggregierer&>(Anlegen("Aggregierer", QPoint(460, 40)));
    QTest::mouseClick(In<QToolButton>(a, "ParameterPlusLabel"), Qt::LeftButton);
    a.ParameterNameX = "p";
    a.ParameterNameY = "q";
    a.xvon = a.yvon = 0;
    a.xbis = a.ybis = 1;
    a.xSchrittweite = a.ySchrittweite = 0.25L;
    a.AggregatTypItemIndex = 4;
    auto& fa = static_cast<sim::TFunktion&>(Anlegen("Funktion", QPoint(460, 200)));
    fa.Memo.Text = "x1*x2*x3";
    fa.PlusLabelClick();
    fa.PlusLabelClick();
    Verbinden(z, 1, t, 1);
    Verbinden(g, 1, fg, 1);
    Verbinden(t, 1, fg, 2);
    Verbinden(fg, 1, g, 1);
    Verbinden(a, 2, fa, 1);
    Verbinden(a, 3, fa, 2);
    Verbinden(g, 1, fa, 3);
    Verbinden(fa, 1, a, 1);
    std::vector<TBauElement*> quellen = {&t, &g, &a};
    int y = 320;
    for (TBauElement* q : quellen) {
        auto& anzeige = Anlegen("Anzeige", QPoint(600, y += 60));
        Verbinden(*q, 1, anzeige, 1);
    }
    hf->Laufleiste().TEndeEdit->setText("1");
    hf->Laufleiste().deltaTEdit->setText("0.1");

    const fs::path ordner = fs::temp_directory_path() / ("sim-verfahren-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const QString datei = QString::fromStdString((ordner / "Verfahren.SML").string());
    Dateinamen.push_back(datei);
    ASSERT_TRUE(hf->Dateien().SpeichernUnter());
    hf->Dateien().Oeffnen(datei);
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("; ").toStdString();
    ASSERT_EQ(hf->Schaltung().Anzahl(), 9);
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("; ").toStdString();

    std::ostringstream aus, fehler;
    ASSERT_EQ(sim::Stapellauf({"--batch", datei.toStdString()}, aus, fehler), 0) << fehler.str();
    // Read after the run as the runner reads them, the blocks give what it prints, bit for bit.
    std::string imFenster;
    for (const auto& b : hf->Schaltung().Elemente())
        if (b->AnzahlAusgaenge > 0 && !b->GetBezeichner().empty())
            imFenster += b->GetBezeichner() + " = " + sim::ZahlAlsText(b->Ausgaenge[1]->Wert()) + "\n";
    EXPECT_EQ(imFenster, aus.str());
    // The displays show the last step's values; reading again solves G1 and sweeps A1 again,
    // the same up to epsilon.
    std::map<std::string, long double> gedruckt;
    std::istringstream zeilen(aus.str());
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const auto gleich = zeile.find(" = ");
        gedruckt[zeile.substr(0, gleich)] = std::stold(zeile.substr(gleich + 3));
    }
    int anzeigen = 0;
    for (const auto& b : hf->Schaltung().Elemente())
        if (auto* anzeige = dynamic_cast<sim::TAnzeige*>(b.get())) {
            ++anzeigen;
            const std::string quelle = anzeige->Quellblock(1)->GetBezeichner();
            ASSERT_TRUE(gedruckt.count(quelle)) << quelle << "\n" << aus.str();
            EXPECT_NEAR(static_cast<double>(anzeige->WertLabel.Wert), static_cast<double>(gedruckt[quelle]), 1e-9) << quelle;
        }
    EXPECT_EQ(anzeigen, 3);
    EXPECT_NEAR(static_cast<double>(gedruckt["G1"]), std::sqrt(2.0), 1e-6);
    fs::remove_all(ordner);
}

} // namespace
} // namespace simapp::test
