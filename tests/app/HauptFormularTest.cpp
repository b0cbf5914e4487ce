// The main window: captions, defaults, menus, view tabs and the shutdown question.

#include "AppTestHilfen.h"
#include "main/HauptFormular.h"
#include "model/Simulationslauf.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace simapp::test {
namespace {

using HauptFormularTest = AppTest;

TEST_F(HauptFormularTest, RunSettingsHaveTheirCaptionsAndDefaults)
{
    THauptFormular hf;
    EXPECT_EQ(hf.windowTitle(), "Simulation");
    EXPECT_EQ(hf.size(), QSize(1000, 600));
    EXPECT_EQ(hf.Laufleiste().EinstellungenGB->title(), "Einstellungen");

    struct Feld {
        QLineEdit* edit;
        const char* name;
        const char* text;
        const char* label;
        bool gruen;
    };
    for (const Feld& f : {Feld{hf.Laufleiste().deltaTEdit, "deltaTEdit", "0.001", "Schrittweite deltaT =", true},
                          Feld{hf.Laufleiste().TAnfangEdit, "TAnfangEdit", "0", "Zeitintervall:  Von  ", true},
                          Feld{hf.Laufleiste().TEndeEdit, "TEndeEdit", "10", "bis", true},
                          Feld{hf.Laufleiste().DebugAbEdit, "DebugAbEdit", "0", nullptr, false}}) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.edit->objectName(), f.name);
        EXPECT_EQ(f.edit->text(), f.text);
        EXPECT_EQ(f.edit->palette().color(QPalette::Base) == QColor(192, 220, 192), f.gruen);
        if (f.label) {
            const auto labels = hf.Laufleiste().EinstellungenGB->findChildren<QLabel*>();
            const auto it = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == f.edit; });
            ASSERT_NE(it, labels.end());
            EXPECT_EQ((*it)->text(), f.label);
        }
    }

    struct Box {
        QCheckBox* box;
        const char* name;
        const char* text;
        bool an;
    };
    for (const Box& b : {Box{hf.Laufleiste().SekundenCB, "SekundenCB", "Einheit=Sekunden", false},
                         Box{hf.Laufleiste().DebugCB, "DebugCB", "Debug ab (Step:F7)", false},
                         Box{hf.Laufleiste().GrafikNeuCB, "GrafikNeuCB", "Grafik immer neu", true}}) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.box->objectName(), b.name);
        EXPECT_EQ(b.box->text(), b.text);
        EXPECT_EQ(b.box->isChecked(), b.an);
    }

    EXPECT_EQ(hf.Laufleiste().StartButton->text(), "Start");
    EXPECT_EQ(hf.Laufleiste().AbbrechenButton->text(), "Abbrechen");
    EXPECT_EQ(hf.Laufleiste().ProgressBar1->minimum(), 0);
    EXPECT_EQ(hf.Laufleiste().ProgressBar1->maximum(), 100);
    EXPECT_EQ(hf.Laufleiste().ProgressBar1->value(), 0);
    EXPECT_FALSE(hf.Dokument().Geaendert());
}

TEST_F(HauptFormularTest, ViewTabsStartWithOnlyTheModelIndependentOnesShown)
{
    THauptFormular hf;
    const QTabWidget* tabs = hf.Ansichten().PageControl1;
    struct Tab {
        QWidget* seite;
        const char* titel;
        bool sichtbar;
    };
    const Tab erwartet[] = {{hf.Ansichten().TextTS, "*.txt", true},           {hf.Ansichten().KonstruktionTS, "Konstruktion", true},
                            {hf.Ansichten().TabelleTS, "Tabelle", false},     {hf.Ansichten().GleichungenTS, "Gleichungen", true},
                            {hf.Ansichten().ZeitGrafikTS, "Zeit-Grafik", false}, {hf.Ansichten().XYGrafikTS, "xy-Grafik", false},
                            {hf.Ansichten().BalkenGrafikTS, "Balken-Grafik", false}, {hf.Ansichten().PascalTS, "Pascal-Ausgabe", false}};
    ASSERT_EQ(tabs->count(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(erwartet[i].titel);
        EXPECT_EQ(tabs->widget(i), erwartet[i].seite);
        EXPECT_EQ(tabs->tabText(i), erwartet[i].titel);
        EXPECT_EQ(tabs->isTabVisible(i), erwartet[i].sichtbar);
    }
}

TEST_F(HauptFormularTest, MenusHaveTheirGermanItemsAndOnlyWorkingOnesAreEnabled)
{
    THauptFormular hf;
    struct Menue {
        const char* titel;
        std::vector<std::pair<const char*, bool>> eintraege; // text, enabled
    };
    const std::vector<Menue> erwartet = {
        {"Simulation",
         {{"öffnen", true}, {"speichern unter ...", true}, {"speichern", true}, {"alles schließen", true},
          {"zuletzt geöffnet", false}, {"Einstellungen", true}, {"Schritte übersetzen", true}, {"beenden", true}}},
        // Nothing to undo, select or paste in a new window.
        {"Bearbeiten",
         {{"rückgängig", false}, {"wiederholen", false}, {"ausschneiden", false}, {"kopieren", false},
          {"einfügen", false}, {"löschen", false}, {"alles auswählen", true}}},
        {"Funktions-Graphen",
         {{"zeigen / bearbeiten...", true}, {"scannen...", true}, {"messen...", true}, {"aus Tabelle...", true}}},
        {"Felder", {{"Richtungsfeld ...", true}, {"Vektorfeld...", true}}},
        {"Grafiken",
         {{"neues Zeit-Grafik-Fenster", true}, {"neues XY-Grafik-Fenster", true},
          {"neues BalkenGrafik-Fenster", true}}},
        {"Ansicht", {{"Zeit-Grafik", true}, {"xy-Grafik", true}, {"BalkenGrafik", true}, {"Tabelle", true}, {"Pascal", true}}},
        {"Hilfe", {{"Online-Hilfe", true}, {"über Simulation", true}}},
    };
    const auto menues = hf.menuBar()->actions();
    ASSERT_EQ(menues.size(), qsizetype(erwartet.size()));
    for (size_t m = 0; m < erwartet.size(); ++m) {
        SCOPED_TRACE(erwartet[m].titel);
        EXPECT_EQ(menues[m]->text(), erwartet[m].titel);
        QList<QAction*> eintraege;
        for (QAction* a : menues[m]->menu()->actions())
            if (!a->isSeparator()) eintraege.push_back(a);
        ASSERT_EQ(eintraege.size(), qsizetype(erwartet[m].eintraege.size()));
        for (size_t i = 0; i < erwartet[m].eintraege.size(); ++i) {
            EXPECT_EQ(eintraege[i]->text(), erwartet[m].eintraege[i].first);
            EXPECT_EQ(eintraege[i]->isEnabled(), erwartet[m].eintraege[i].second) << erwartet[m].eintraege[i].first;
        }
    }
}

TEST_F(HauptFormularTest, AnsichtItemsToggleTheirTabAndShowItsVisibility)
{
    THauptFormular hf;
    struct Paar {
        QAction* eintrag;
        QWidget* tab;
    };
    for (const Paar& p : {Paar{hf.Ansichten().ZeitGrafikMI, hf.Ansichten().ZeitGrafikTS}, Paar{hf.Ansichten().XYGrafikMI, hf.Ansichten().XYGrafikTS},
                          Paar{hf.Ansichten().BalkenGrafikMI, hf.Ansichten().BalkenGrafikTS}, Paar{hf.Ansichten().TabelleMI, hf.Ansichten().TabelleTS},
                          Paar{hf.Ansichten().PascalMI, hf.Ansichten().PascalTS}}) {
        SCOPED_TRACE(p.eintrag->text().toStdString());
        EXPECT_FALSE(p.eintrag->isChecked());
        p.eintrag->trigger();
        EXPECT_TRUE(hf.Ansichten().TabSichtbar(p.tab));
        EXPECT_TRUE(p.eintrag->isChecked());
        EXPECT_EQ(hf.Ansichten().PageControl1->currentWidget(), p.tab);
        p.eintrag->trigger();
        EXPECT_FALSE(hf.Ansichten().TabSichtbar(p.tab));
        EXPECT_FALSE(p.eintrag->isChecked());
    }
}

TEST_F(HauptFormularTest, AnsichtMarksFollowTabsShownForTheirBlocks)
{
    THauptFormular hf;
    struct TGraphblock : sim::TBauElement {
        TGraphblock() : TBauElement(sim::TypZeitGraph, 1, 0, 10, 10, "Z1") {}
    };
    QAction* eintrag = hf.Ansichten().ZeitGrafikMI;
    QWidget* tab = hf.Ansichten().ZeitGrafikTS;
    hf.Schaltung().Hinzufuegen(std::make_unique<TGraphblock>());
    EXPECT_TRUE(hf.Ansichten().TabSichtbar(tab));
    EXPECT_TRUE(eintrag->isChecked()) << "shown for its block: checked";
    eintrag->trigger();
    EXPECT_FALSE(hf.Ansichten().TabSichtbar(tab));
    EXPECT_FALSE(eintrag->isChecked());
    hf.Schaltung().TabsAktualisieren();
    EXPECT_FALSE(hf.Ansichten().TabSichtbar(tab)) << "hidden by the user, though the block is there";
    hf.Schaltung().AllesLoeschen();
    hf.Schaltung().Hinzufuegen(std::make_unique<TGraphblock>());
    EXPECT_TRUE(eintrag->isChecked()) << "the next model's tabs follow its blocks again";
}

TEST_F(HauptFormularTest, EditingARunSettingMarksTheModelModified)
{
    THauptFormular hf;
    for (QLineEdit* feld : {hf.Laufleiste().deltaTEdit, hf.Laufleiste().TAnfangEdit, hf.Laufleiste().TEndeEdit}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        hf.Dokument().AlsGespeichertMarkieren();
        QTest::keyClick(feld, Qt::Key_5);
        EXPECT_TRUE(hf.Dokument().Geaendert());
    }
}

TEST_F(HauptFormularTest, ClosingAnUnmodifiedModelAsksNothing)
{
    THauptFormular hf;
    hf.show();
    EXPECT_TRUE(hf.close());
    EXPECT_TRUE(Fragen.empty());
}

TEST_F(HauptFormularTest, ClosingAModifiedModelAsksWhetherToSave)
{
    QTemporaryDir ordner;
    struct Fall {
        QMessageBox::StandardButton antwort;
        QString dateiname; // what the save dialog returns after "Ja"; "" cancels it
        bool geschlossen;
    };
    for (const Fall& f : {Fall{QMessageBox::No, {}, true}, Fall{QMessageBox::Cancel, {}, false},
                          Fall{QMessageBox::Yes, ordner.filePath("Neu.SML"), true}, Fall{QMessageBox::Yes, "", false}}) {
        SCOPED_TRACE(int(f.antwort));
        Fragen.clear();
        THauptFormular hf;
        hf.show();
        Bearbeitet(hf.Dokument());
        Antworten = {f.antwort};
        if (f.antwort == QMessageBox::Yes) Dateinamen = {f.dateiname};
        EXPECT_EQ(hf.close(), f.geschlossen);
        ASSERT_EQ(Fragen.size(), 1u);
        EXPECT_EQ(Fragen[0].Titel, "Erinnerung");
        EXPECT_EQ(Fragen[0].Text, "Vor dem Beenden speichern?");
        EXPECT_EQ(Fragen[0].Knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(hf.isVisible(), !f.geschlossen);
        EXPECT_TRUE(Meldungen.empty());
        if (!f.dateiname.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(f.dateiname)) << "\"Ja\" saved the model";
        }
    }
}

TEST_F(HauptFormularTest, BeendenClosesThroughTheSameQuestion)
{
    THauptFormular hf;
    hf.show();
    Bearbeitet(hf.Dokument());
    Antworten = {QMessageBox::Cancel, QMessageBox::No};
    hf.Menues().BeendenMI->trigger();
    EXPECT_TRUE(hf.isVisible());
    hf.Menues().BeendenMI->trigger();
    EXPECT_FALSE(hf.isVisible());
    EXPECT_EQ(Fragen.size(), 2u);
}

TEST_F(HauptFormularTest, CompilingTheStepsIsOnUntilSwitchedOffAlsoAtTheNextStart)
{
    {
        THauptFormular hf;
        EXPECT_TRUE(hf.Menues().UebersetzenMI->isChecked());
        EXPECT_NE(hf.Lauf().Uebersetzer(), nullptr);
        hf.Menues().UebersetzenMI->trigger();
        EXPECT_FALSE(hf.Menues().UebersetzenMI->isChecked());
        EXPECT_EQ(hf.Lauf().Uebersetzer(), nullptr);
    }
    THauptFormular naechsterStart;
    EXPECT_FALSE(naechsterStart.Menues().UebersetzenMI->isChecked());
    EXPECT_EQ(naechsterStart.Lauf().Uebersetzer(), nullptr);
    naechsterStart.Menues().UebersetzenMI->trigger();
    EXPECT_NE(naechsterStart.Lauf().Uebersetzer(), nullptr);
}

TEST_F(HauptFormularTest, UeberSimulationShowsTheVersion)
{
    THauptFormular hf;
    hf.Menues().UeberMI->trigger();
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(MeldungTitel[0], "über Simulation");
    EXPECT_TRUE(Meldungen[0].startsWith("Simulation\nVersion ")) << Meldungen[0].toStdString();
}

} // namespace
} // namespace simapp::test
