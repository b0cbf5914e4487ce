// The "Gleichungen" tab of the main window: listing a model after a run leaves its results as they
// are; the picture scrolls to its last line and follows its width; printing (to a PDF file) puts
// the listing on pages as laid out, a failed print ends its job; copying gives the plain text.

#include "AppTestHilfen.h"
#include "Blocktypen.h"
#include "equations/GleichungsSeite.h"
#include "equations/QtLeinwand.h"
#include "main/HauptFormular.h"
#include "sheet/BlockWidgets.h"
#include "sheet/Konstruktionsblatt.h"
#include "tables/GitterAnsicht.h"
#include "tables/TabellenSeite.h"
#include "listing/Gleichungsausgabe.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/befehle/Anlegen.h"
#include "model/befehle/Blockwerte.h"
#include "model/befehle/Umbenennen.h"
#include "model/befehle/Verbinden.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace simapp::test {
namespace {

using sim::TBauElement;

class GleichungenTest : public MitProgrammbloecken {
protected:
    void SetUp() override
    {
        MitProgrammbloecken::SetUp();
        seite = hf->Gleichungsseite();
    }

    sim::TDokument& Dok() { return hf->Dokument(); }
    TBauElement& Block(int typ, const std::string& text = {})
    {
        const int n = hf->Schaltung().Anzahl();
        TBauElement& b = sim::BlockAnlegen(Dok(), typ, 20 + 130 * (n % 6), 20 + 90 * (n / 6));
        if (!text.empty()) Dok().Ausfuehren(std::make_unique<sim::TTextSetzen>(static_cast<sim::TEditierbaresElement&>(b), text, 1));
        return b;
    }
    void Verbinden(TBauElement& von, TBauElement& nach, int eingang)
    {
        EXPECT_TRUE(Dok().Ausfuehren(std::make_unique<sim::TVerbinden>(nach, eingang, *von.Ausgaenge[1])));
    }
    void Zeitraum(const char* deltaT, const char* tEnde)
    {
        hf->Laufleiste().deltaTEdit->setText(deltaT);
        hf->Laufleiste().TEndeEdit->setText(tEnde);
    }
    void GleichungenZeigen()
    {
        hf->Ansichten().PageControl1->setCurrentWidget(hf->Ansichten().GleichungenTS);
        QTest::mouseClick(seite->GleichungenAnzeigenButton, Qt::LeftButton);
    }
    std::string Liste() const { return seite->Dokument().Klartext(); }
    // A printer writing the PDF file `datei` on A4 pages.
    static void PdfDrucker(QPrinter& drucker, const QString& datei)
    {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setPageSize(QPageSize(QPageSize::A4));
    }

    TGleichungsSeite* seite = nullptr;
    QTemporaryDir ordner;
};

// The pages' text as pdftotext reads it, one entry per page.
QStringList PdfSeiten(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(20000)) return {};
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty()) seiten.removeLast();
    return seiten;
}

} // namespace

TEST_F(GleichungenTest, AfterARunShowingTheEquationsLeavesDisplayAndTableAsTheyAre)
{
    TBauElement& k = Block(sim::TypKonstante, "3");
    TBauElement& i = Block(sim::TypIntegrierer);
    TBauElement& a = Block(sim::TypAnzeige);
    TBauElement& t = Block(sim::TypTabelle);
    Verbinden(k, i, 1);
    Verbinden(i, a, 1);
    Verbinden(i, t, 1);
    Zeitraum("0.5", "2");
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();

    auto* anzeige = hf->Blatt()->BlockWidget(&a)->findChild<QLabel*>("WertLabel");
    ASSERT_NE(anzeige, nullptr);
    QAbstractItemModel& tabelle = *hf->Tabellenseite()->Tabelle->model();
    const auto gezeigt = [&] {
        hf->Blatt()->BlockWidget(&a)->Auffrischen();
        QStringList z{anzeige->text()};
        for (int r = 0; r < tabelle.rowCount(); ++r)
            for (int c = 0; c < tabelle.columnCount(); ++c) z << tabelle.data(tabelle.index(r, c)).toString();
        return z;
    };
    const QStringList vorher = gezeigt();
    ASSERT_EQ(vorher[0], "6.000000");
    ASSERT_TRUE(vorher.contains("6.000000") && tabelle.columnCount() == 3) << vorher.join("|").toStdString();

    GleichungenZeigen();
    GleichungenZeigen();
    EXPECT_TRUE(seite->Gezeigt());
    EXPECT_NE(Liste().find("I1 = ∫_0^t K1 dt ,  bzw. d/dt I1 = K1  mit  I1(0 ) = 0\n"), std::string::npos) << Liste();
    EXPECT_NE(Liste().find("    T1 = I1,  in Tabellen-Spalte 2\n"), std::string::npos) << Liste();
    EXPECT_EQ(gezeigt(), vorher);
    EXPECT_EQ(i.A[1], 6);
    EXPECT_TRUE(hf->Schaltung().Lauf.StartInit);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();
}

TEST_F(GleichungenTest, ThePictureScrollsToTheLastLineAndWrapsAtItsWidth)
{
    TBauElement& k = Block(sim::TypKonstante, "2");
    ASSERT_TRUE(Dok().Ausfuehren(std::make_unique<sim::TUmbenennen>(k, "Wachstumsg")));
    TBauElement& i = Block(sim::TypIntegrierer);
    Verbinden(k, i, 1);
    for (int n = 0; n < 40; ++n) Block(sim::TypKonstante, std::to_string(n));
    // A page of its own, which can be made narrower than the main window.
    QWidget blatt;
    TGleichungsSeite s(*hf, &blatt);
    blatt.resize(700, 400);
    blatt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&blatt));
    QTest::mouseClick(s.GleichungenAnzeigenButton, Qt::LeftButton);
    ASSERT_TRUE(s.Gezeigt());
    const auto& zeilen = s.Dokument().Zeilen();
    EXPECT_EQ(s.GleichungenScrollBar->maximum(), static_cast<int>(zeilen.size()) - 1);
    EXPECT_EQ(s.GleichungenScrollBar->value(), 0);

    const auto dunklePunkte = [&s] {
        const QImage bild = s.GleichungenBild->grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 128;
        return n;
    };
    // The last line with ink still shows when scrolled to; below the last line only white.
    const int oben = dunklePunkte();
    const auto letzte = std::find_if(zeilen.rbegin(), zeilen.rend(), [](const auto& z) { return !z.Klartext.empty(); });
    ASSERT_NE(letzte, zeilen.rend());
    s.GleichungenScrollBar->setValue(static_cast<int>(zeilen.rend() - letzte) - 1);
    const int unten = dunklePunkte();
    EXPECT_GT(unten, 0);
    EXPECT_LT(unten, oben);
    ASSERT_TRUE(zeilen.back().Klartext.empty());
    s.GleichungenScrollBar->setValue(s.GleichungenScrollBar->maximum());
    EXPECT_EQ(dunklePunkte(), 0);

    // Narrower: the integrator's line breaks in two; the position stays.
    const int zeilenbreite = zeilen[zeilen.size() - 2].Folie->Box.RechterRand();
    const auto zeileMit = [&s](const std::string& anfang) {
        const auto& z = s.Dokument().Zeilen();
        return std::count_if(z.begin(), z.end(), [&](const auto& zeile) { return zeile.Klartext.starts_with(anfang); });
    };
    ASSERT_EQ(zeileMit("I1 = ∫_0^t Wachstumsg dt ,  bzw. d/dt I1 = Wachstumsg  mit  I1(0 ) = 0"), 1);
    const std::size_t breit = zeilen.size();
    s.GleichungenScrollBar->setValue(3);
    blatt.resize(250, 400);
    QTest::qWait(0);
    EXPECT_EQ(s.Dokument().Seitenbreite(), s.GleichungenBild->width() - 2);
    ASSERT_GE(zeilenbreite, s.Dokument().Seitenbreite() - 20) << "the picture's width has to break the line";
    EXPECT_EQ(zeileMit("I1 = ∫_0^t Wachstumsg dt ,  bzw. d/dt I1 = Wachstumsg  mit  I1(0 ) = 0"), 0);
    EXPECT_EQ(s.Dokument().Zeilen().size(), breit + 1);
    EXPECT_EQ(s.GleichungenScrollBar->maximum(), static_cast<int>(breit));
    EXPECT_EQ(s.GleichungenScrollBar->value(), 3);
    for (const auto& zeile : s.Dokument().Zeilen())
        EXPECT_LT(zeile.Folie->Box.RechterRand(), s.Dokument().Seitenbreite() - 20) << zeile.Klartext;
}

TEST_F(GleichungenTest, APdfPrintHoldsTheListingOnThePagesItIsLaidOutOn)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (int n = 1; n <= 90; ++n) Block(sim::TypKonstante, std::to_string(n * 11));
    const QString pdf = ordner.filePath("gleichungen.pdf");
    Dialoge().Drucker = [&](QWidget*, QPrinter& drucker) {
        PdfDrucker(drucker, pdf);
        return true;
    };
    QTest::mouseClick(seite->GleichungenDruckenButton, Qt::LeftButton);
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();

    // The layout of the same listing on the same pages says which line goes where.
    QPrinter drucker(QPrinter::HighResolution);
    PdfDrucker(drucker, ordner.filePath("nur-gemessen.pdf"));
    TQtLeinwand leinwand(drucker, &drucker);
    sim::TGleichungsDokument erwartet;
    erwartet.Vorbereiten(leinwand, drucker.width(), drucker.height(), true);
    sim::GleichungenAusgeben(hf->Schaltung(), erwartet, sim::GleichungsAngaben(Dok()));
    const std::vector<sim::TSeite> layout = erwartet.Seiten(0);
    ASSERT_GE(layout.size(), 2u) << "90 constants fill more than one page";

    const QStringList seiten = PdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), static_cast<qsizetype>(layout.size()));
    for (std::size_t s = 0; s < layout.size(); ++s) {
        // Every line of the page in order, and none of another page's.
        QStringList gedruckt;
        for (const QString& z : seiten[static_cast<qsizetype>(s)].split('\n'))
            if (!z.trimmed().isEmpty()) gedruckt << z.simplified();
        QStringList zeilen;
        for (const sim::TZeilenplatz& platz : layout[s])
            if (const std::string& text = erwartet.Zeilen()[static_cast<std::size_t>(platz.Zeile)].Klartext; !text.empty())
                zeilen << QString::fromStdString(text).simplified();
        EXPECT_EQ(gedruckt, zeilen) << "page " << s + 1;
    }
    EXPECT_TRUE(seiten[0].contains("t = 0 ... 10 mit Δt = 0.001")) << seiten[0].toStdString();
    EXPECT_TRUE(seiten.back().contains("K90 = 990"));
    // The screen shows the listing afterwards, measured on the screen.
    EXPECT_TRUE(seite->Gezeigt());
    EXPECT_EQ(seite->Dokument().MinZeilenhoehe(), qRound(seite->GleichungenBild->logicalDpiX() * 0.0787401574803));
}

TEST_F(GleichungenTest, AFailedPrintEndsItsJobAndLeavesTheScreenListingAsItWas)
{
    TBauElement& z = Block(sim::TypZeit);
    TBauElement& o = Block(sim::TypOperator, "?");
    Verbinden(z, o, 1);
    Verbinden(z, o, 2);
    const QString pdf = ordner.filePath("fehler.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    PdfDrucker(drucker, pdf);
    EXPECT_FALSE(seite->Drucken(drucker));
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "Eintrag ? in Operator O1 fehlerhaft");
    EXPECT_TRUE(hf->Schaltung().Lauf.StartInit);
    EXPECT_NE(drucker.printerState(), QPrinter::Active);
    EXPECT_FALSE(QFile::exists(pdf)) << "a failed listing starts no job";
    EXPECT_FALSE(seite->Gezeigt());

    // The screen measures on its own surface, not on the printer's.
    Dok().Ausfuehren(std::make_unique<sim::TTextSetzen>(static_cast<sim::TEditierbaresElement&>(o), "-", 1));
    GleichungenZeigen();
    EXPECT_EQ(Meldungen.size(), 1);
    EXPECT_NE(Liste().find("O1 = Z1 - Z1\n"), std::string::npos) << Liste();
    EXPECT_EQ(seite->Dokument().MinZeilenhoehe(), qRound(seite->GleichungenBild->logicalDpiX() * 0.0787401574803));
    EXPECT_LT(seite->Dokument().Seitenbreite(), 1000);
}

TEST_F(GleichungenTest, CopyingPutsTheListingAsPlainTextOnTheClipboard)
{
    hf->Dateien().Oeffnen(QStringLiteral(SIM_BEISPIELE "/FreierFall.SML"));
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();
    QApplication::clipboard()->clear();
    // Shown or not, however narrow the picture: the model's lines, unwrapped.
    ASSERT_LT(seite->GleichungenBild->width(), 300) << "the tab was never shown";
    QTest::mouseClick(seite->GleichungenKopierenButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("FreierFall.SML\n"
                                                                   "Zeit:\n"
                                                                   "t = 0 ... 4 mit   Δt = 0.001\n"
                                                                   "\n"
                                                                   "Konstanten:\n"
                                                                   "g = 9.81\n"
                                                                   "h0 = 100\n"
                                                                   "\n"
                                                                   "\n"
                                                                   "Elemente:\n"
                                                                   "a = -g\n"
                                                                   "h = ∫_0^t v dt  + h0,  bzw. d/dt h = v  mit  h(0 ) = h0\n"
                                                                   "v = ∫_0^t a dt ,  bzw. d/dt v = a  mit  v(0 ) = 0\n"
                                                                   "\n"
                                                                   "ZeitGraphen:  \n"
                                                                   "In  Zeit-Grafik :  t von 0 bis  4,  y von 0 bis  100\n"
                                                                   "    Z1 = Graph(t,h(t))\n"
                                                                   "\n"));
    // Another model read: the picture no longer shows the old one.
    GleichungenZeigen();
    EXPECT_TRUE(seite->Gezeigt());
    hf->Dateien().Oeffnen(QStringLiteral(SIM_BEISPIELE "/Wachstum.SML"));
    EXPECT_FALSE(seite->Gezeigt());
    EXPECT_TRUE(seite->Dokument().Zeilen().empty());
}

} // namespace simapp::test
