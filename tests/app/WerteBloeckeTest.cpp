// The slider, random source and record blocks as the user meets them: the slider's track bar in
// the main window and its letter keys (not while typing), the random block's controls, the record
// block's field list and record table window, and the save question for its table file.

#include "AppTestHilfen.h"
#include "Blocktypen.h"
#include "blocks/Random.h"
#include "blocks/Schieberegler.h"
#include "dialogs/EinstellungenFormular.h"
#include "main/Reglerleiste.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/befehle/Blockwerte.h"
#include "model/befehle/Umbenennen.h"
#include "sheet/BlockWidgets.h"
#include "sheet/Konstruktionsblatt.h"
#include "tables/Record.h"
#include "tables/RecordFenster.h"
#include "tables/TabellenGrundFormular.h"
#include "editors/Dokumentationseditor.h"
#include "tables/Tabellendialoge.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace simapp::test {
namespace {

using sim::TBauElement;

class WerteBloeckeTest : public MitProgrammbloecken {
protected:
    void SetUp() override
    {
        MitProgrammbloecken::SetUp();
        hf->resize(1100, 650);
    }
    void TearDown() override
    {
        Standardtabellendialoge();
        hf->Dokument().AlsGespeichertMarkieren();
        MitProgrammbloecken::TearDown();
    }

    template <class T> T& Anlegen(const char* eintrag, QPoint punkt)
    {
        return dynamic_cast<T&>(MitProgrammbloecken::Anlegen(eintrag, punkt));
    }
    // Wired in the core, without the mouse.
    void Verbinden(TBauElement& von, TBauElement& nach, int eingang) { nach.Verbinden(eingang, von.Ausgaenge[1].get()); }
    // A slider 0 .. 1 in steps of 0.3 standing at 1, renamed to `name` (which gives it its key).
    sim::TSchiebeRegler& Regler(const std::string& name)
    {
        auto& s = Anlegen<sim::TSchiebeRegler>("Schieberegler", QPoint(40, 60));
        sim::TEigenschaften e;
        s.GetEigenschaften(e);
        e.Schreiben("vmin", "0");
        e.Schreiben("vmax", "1");
        e.Schreiben("V0", "1");
        e.Schreiben("Step Pfeiltasten <-  ->", "0.3");
        EXPECT_TRUE(hf->Dokument().Ausfuehren(std::make_unique<sim::TEigenschaftenSetzen>(s, e)));
        EXPECT_TRUE(hf->Dokument().Ausfuehren(std::make_unique<sim::TUmbenennen>(s, name)));
        return s;
    }
    void Bild(const char* name)
    {
        // A look by eye: SIM_BILDSCHIRMFOTO=/tmp/x gives /tmp/x-<name>.png.
        if (!qEnvironmentVariableIsEmpty("SIM_BILDSCHIRMFOTO"))
            hf->grab().save(qEnvironmentVariable("SIM_BILDSCHIRMFOTO") + "-" + name + ".png");
    }

};

} // namespace

TEST_F(WerteBloeckeTest, ReglerImHauptfensterUndSeineBuchstabentasten)
{
    sim::TSchiebeRegler& k = Regler("k1");
    TLabeledTrackBar* leiste = hf->Reglerleiste().TrackBar(&k);
    ASSERT_NE(leiste, nullptr);
    EXPECT_TRUE(leiste->isVisible());
    QTabWidget* tabs = hf->Ansichten().PageControl1;
    const int start = QFontMetrics(tabs->font()).horizontalAdvance("*.txt") + 500;
    EXPECT_EQ(leiste->geometry(), QRect(start, tabs->geometry().top() - 13, 150, 30));
    // A documentation file's name as the caption moves them by its width (after "speichern").
    hf->Ansichten().Dokumentation->TitelGeaendert("Pendel-Versuch.rtf");
    const int breiter = QFontMetrics(tabs->font()).horizontalAdvance("Pendel-Versuch.rtf") + 500;
    EXPECT_EQ(tabs->tabText(tabs->indexOf(hf->Ansichten().TextTS)), "Pendel-Versuch.rtf");
    EXPECT_EQ(leiste->x(), breiter);
    hf->Ansichten().Dokumentation->TitelGeaendert("*.txt");
    EXPECT_EQ(leiste->x(), start);
    EXPECT_EQ(leiste->Leiste->value(), 3);
    EXPECT_EQ(leiste->vLabel->text(), "k1 = 0.9");
    EXPECT_EQ(leiste->vminLabel->text() + " " + leiste->vmaxLabel->text(), "0 1");
    EXPECT_EQ(Kind<QLabel>(k, "V1Label")->text(), "0.9");
    Bild("Regler");

    // "k" lowers, "K" raises, wherever the focus is but in a text.
    blatt->setFocus();
    QTest::keyClicks(blatt, "k");
    EXPECT_EQ(k.Position(), 2);
    EXPECT_EQ(leiste->vLabel->text(), "k1 = 0.6");
    QTest::keyClicks(blatt, "kK");
    EXPECT_EQ(leiste->Leiste->value(), 2);
    EXPECT_EQ(Kind<QLabel>(k, "V1Label")->text(), "0.6");

    auto& f = Anlegen<TBauElement>("Funktion", QPoint(300, 200));
    auto* memo = Kind<QPlainTextEdit>(f, "Memo");
    memo->setFocus();
    QTest::keyClicks(memo, "k");
    hf->Laufleiste().deltaTEdit->setFocus();
    QTest::keyClicks(hf->Laufleiste().deltaTEdit, "K");
    EXPECT_EQ(k.Position(), 2) << "typed into a formula and a field, the letters are text";
    EXPECT_TRUE(memo->toPlainText().contains("k"));
    // Nor in a dialog, whatever control of it gets the key.
    TEinstellungenFormular* dialog = hf->EinstellungenFormular();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    blatt->setFocus(); // where the main window would take the letter
    QTest::keyClicks(dialog->OKButton, "k");
    EXPECT_EQ(k.Position(), 2);
    dialog->hide();

    // Arrow keys on the focused track bar; every move is an edit of the model.
    leiste->Leiste->setFocus();
    QTest::keyClick(leiste->Leiste, Qt::Key_Left);
    EXPECT_EQ(k.Position(), 1);
    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_EQ(leiste->Leiste->value(), 2) << "the track bar follows the undo";

    // A second slider stands to the right of the first; deleted, it leaves no track bar and no key.
    sim::TSchiebeRegler& s = Regler("s1");
    TLabeledTrackBar* zweite = hf->Reglerleiste().TrackBar(&s);
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(zweite->x(), start + 150 + 15);
    blatt->setFocus();
    blatt->BlockmenueZeigen(*blatt->BlockWidget(&k), QPoint(-1000, -1000));
    QTest::qWait(50);
    blatt->LoeschenMI->trigger();
    QTest::qWait(20);
    EXPECT_EQ(hf->Reglerleiste().TrackBar(&k), nullptr);
    EXPECT_EQ(zweite->x(), start) << "the other track bar closes up";
    QTest::keyClicks(blatt, "k");
    QTest::keyClicks(blatt, "s");
    EXPECT_EQ(s.Position(), 2);
}

TEST_F(WerteBloeckeTest, RandomBlockMitSeinenBedienelementen)
{
    auto& r = Anlegen<sim::TRandom>("Random", QPoint(60, 80));
    auto* liste = Kind<QComboBox>(r, "VerteilungCB");
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->count(), 6);
    EXPECT_EQ(liste->currentIndex(), -1) << "none chosen on a new block";
    liste->setCurrentIndex(4);
    emit liste->activated(4); // the user's choice
    EXPECT_EQ(r.Einstellung().Verteilung, sim::TRandom::Normal);
    EXPECT_EQ(Kind<QLabel>(r, "Parameter1Label")->text(), "μ");
    EXPECT_EQ(Kind<QLabel>(r, "Parameter2Label")->text(), "σ");
    EXPECT_TRUE(Kind<QLineEdit>(r, "Parameter2Edit")->isVisible());
    auto* p1 = Kind<QLineEdit>(r, "Parameter1Edit");
    p1->selectAll();
    QTest::keyClicks(p1, "10");
    EXPECT_EQ(r.Einstellung().Parameter1, "10");
    EXPECT_EQ(hf->Dokument().RueckgaengigName(), "Random R1");
    emit liste->activated(5);
    EXPECT_FALSE(Kind<QLineEdit>(r, "Parameter2Edit")->isVisible()) << "the Poisson distribution has one parameter";
    EXPECT_EQ(Kind<QLabel>(r, "Parameter1Label")->text(), "λ");
    QTest::mouseClick(Kind<QCheckBox>(r, "SynchronCB"), Qt::LeftButton);
    EXPECT_FALSE(r.Einstellung().Synchron);
    EXPECT_NE(r.Farbe, sim::FarbeHellgruen);
    Bild("Random");
    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_TRUE(Kind<QCheckBox>(r, "SynchronCB")->isChecked());

    // p = 1.5 for the binomial distribution: the run says why it cannot start.
    emit liste->activated(3);
    p1->selectAll();
    QTest::keyClicks(p1, "10");
    auto* p2 = Kind<QLineEdit>(r, "Parameter2Edit");
    p2->selectAll();
    QTest::keyClicks(p2, "1.5");
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_EQ(Meldungen, QStringList{"p in Random R1 muss zwischen 0 und 1 liegen"});
}

TEST_F(WerteBloeckeTest, RecordBlockFeldlisteTabellenfensterUndSpeicherfrage)
{
    auto& r = Anlegen<sim::TRecord>("Record", QPoint(60, 60));
    // A fresh record block does not stop the run.
    hf->Laufleiste().TEndeEdit->setText("0.01");
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();

    auto* felder = Kind<QTableWidget>(r, "VLE");
    ASSERT_NE(felder, nullptr);
    ASSERT_EQ(felder->rowCount(), 1);
    felder->item(0, 0)->setText("Masse");
    QTest::qWait(20);
    felder->item(0, 1)->setText("2,5");
    QTest::qWait(20);
    EXPECT_EQ(r.KeyList(), std::vector<std::string>{"R1.Masse"});
    hf->Schaltung().Initialisieren();
    const auto& t = hf->Schaltung().Konstantentabelle;
    EXPECT_EQ(t.Wert(t.IndexVon("R1.Masse")), 2.5L);

    // ".." opens the record table window with the block's one record; the user enters two and
    // takes them over.
    QTest::mouseClick(Kind<QToolButton>(r, "TabelleButton"), Qt::LeftButton);
    TTabellenRecordFormular* fenster = hf->RecordFenster().Formular();
    ASSERT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->Gitter.GetZelle(0, 1), "Rec1");
    EXPECT_EQ(fenster->Gitter.GetZelle(1, 0), "Masse");
    EXPECT_EQ(fenster->Gitter.GetZelle(1, 1), "2,5");
    fenster->Gitter.SetZelle(0, 2, "Rad");
    fenster->Gitter.SetZelle(1, 2, "10");
    fenster->Gitter.Geaendert = true;
    fenster->Gitter.Select(0, 0, 1, 2);
    fenster->SpeichernButton->click();
    EXPECT_TRUE(Fragen.empty()) << "no table file yet: closing asks nothing";
    EXPECT_FALSE(fenster->isVisible());
    auto* liste = Kind<QComboBox>(r, "TupelNamenCB");
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->itemText(1), "Rad");
    liste->setCurrentIndex(1);
    emit liste->activated(1);
    EXPECT_EQ(felder->item(0, 1)->text(), "10");
    EXPECT_FALSE(felder->item(0, 0)->flags() & Qt::ItemIsEditable) << "with several records the names come from the table";
    felder->item(0, 1)->setText("12");
    QTest::qWait(20);
    Bild("Record");

    // Saving the model asks for the table file, which goes beside the model.
    QTemporaryDir ordner;
    const QString modell = ordner.filePath("M.SML");
    QString vorgeschlagen;
    Tabellendialoge().Speichern = [&](QWidget*, const QString& start, const QStringList&, int& filter) {
        vorgeschlagen = start;
        filter = 2;
        return ordner.filePath("Fahrzeuge.csv");
    };
    Antworten.push_back(QMessageBox::Yes);
    Dateinamen.push_back(modell);
    ASSERT_TRUE(hf->Dateien().SpeichernUnter());
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_EQ(Fragen[0].Text, "Record R1 enthält noch weitere Daten. Spoeichern?");
    EXPECT_EQ(vorgeschlagen, QFileInfo(modell).absolutePath());
    EXPECT_EQ(r.Daten().Dateiname, "Fahrzeuge.csv");
    EXPECT_EQ(Kind<QLabel>(r, "FileNameLabel")->text(), "Fahrzeuge.csv");
    EXPECT_FALSE(r.WeitereDaten());
    EXPECT_FALSE(hf->Dokument().Geaendert());

    // Read again, the block has both records from the file, the second one selected.
    hf->Dateien().Oeffnen(modell);
    auto& gelesen = dynamic_cast<sim::TRecord&>(hf->Schaltung().Element(0));
    EXPECT_EQ(gelesen.Daten().TupelNamen, (std::vector<std::string>{"Rec1", "Rad"}));
    EXPECT_EQ(gelesen.Daten().Felder, (std::vector<sim::TRecordFeld>{{"Masse", "12"}}));
}

} // namespace simapp::test
