// The settings dialog: captions, loading from and storing to the globals, OK/Abbrechen/Escape.

#include "AppTestHilfen.h"
#include "dialogs/EinstellungenFormular.h"
#include "main/HauptFormular.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace simapp::test {
namespace {

using EinstellungenFormularTest = AppTest;

QStringList Texte(const QWidget& w)
{
    QStringList texte;
    for (auto* g : w.findChildren<QGroupBox*>()) texte << g->title();
    for (auto* l : w.findChildren<QLabel*>()) texte << l->text();
    for (auto* c : w.findChildren<QCheckBox*>()) texte << c->text();
    for (auto* b : w.findChildren<QPushButton*>()) texte << b->text();
    return texte;
}

TEST_F(EinstellungenFormularTest, HasItsCaptionsRangesAndDefaults)
{
    sim::TDokument dokument;
    TEinstellungenFormular f(dokument);
    EXPECT_EQ(f.windowTitle(), "Einstellungen");
    EXPECT_EQ(f.size(), QSize(462, 291));
    const QStringList texte = Texte(f);
    for (const char* t : {"Dokumentation", "Ansicht", "gleichnamig", "anderer Name", "Schriftgröße der Elemente",
                          "Pixelstärke von Graphen", "OK", "Abbrechen"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;

    EXPECT_TRUE(f.GleichnamigCB->isChecked());
    EXPECT_EQ(f.DokNameEdit->text(), "*.rtf");
    EXPECT_FALSE(f.DokNameEdit->isEnabled());
    EXPECT_EQ(f.SchriftGroesseSE->value(), 8);
    EXPECT_EQ(f.SchriftGroesseSE->minimum(), 8);
    EXPECT_EQ(f.SchriftGroesseSE->maximum(), 12);
    EXPECT_EQ(f.StrichstaerkeSE->value(), 2);
    EXPECT_EQ(f.StrichstaerkeSE->minimum(), 1);
    EXPECT_EQ(f.StrichstaerkeSE->maximum(), 20);
}

TEST_F(EinstellungenFormularTest, GleichnamigEnablesTheNameFieldExactlyWhenOff)
{
    sim::TDokument dokument;
    TEinstellungenFormular f(dokument);
    f.show();
    f.GleichnamigCB->click();
    EXPECT_FALSE(f.GleichnamigCB->isChecked());
    EXPECT_TRUE(f.DokNameEdit->isEnabled());
    f.GleichnamigCB->click();
    EXPECT_FALSE(f.DokNameEdit->isEnabled());
}

TEST_F(EinstellungenFormularTest, ShowingLoadsTheCurrentGlobals)
{
    sim::TDokument dokument;
    TEinstellungenFormular f(dokument);
    dokument.Modelleinstellungen().DokGleichnamig = false;
    dokument.Modelleinstellungen().DokName = "Notizen.txt";
    sim::Massstab().SchriftGroesse = 11;
    dokument.Modelleinstellungen().GraphStrichstaerke = 7;
    f.Laden();
    EXPECT_FALSE(f.GleichnamigCB->isChecked());
    EXPECT_TRUE(f.DokNameEdit->isEnabled());
    EXPECT_EQ(f.DokNameEdit->text(), "Notizen.txt");
    EXPECT_EQ(f.SchriftGroesseSE->value(), 11);
    EXPECT_EQ(f.StrichstaerkeSE->value(), 7);
}

// Changes every control; the closing action decides whether the globals take them.
void AllesAendern(TEinstellungenFormular& f)
{
    f.GleichnamigCB->setChecked(false);
    f.DokNameEdit->setText("Doku.rtf");
    f.SchriftGroesseSE->setValue(12);
    f.StrichstaerkeSE->setValue(5);
}

TEST_F(EinstellungenFormularTest, OKStoresAllFourGlobalsAndAppliesTheFontSize)
{
    THauptFormular hf;
    TEinstellungenFormular* f = hf.EinstellungenFormular();
    const int hoeheBei8 = sim::Massstab().HoeheO;
    f->Laden();
    f->show();
    AllesAendern(*f);
    QTest::mouseClick(f->OKButton, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    const sim::TModelleinstellungen& g = hf.Dokument().Modelleinstellungen();
    EXPECT_FALSE(g.DokGleichnamig);
    EXPECT_EQ(g.DokName, "Doku.rtf");
    EXPECT_EQ(sim::Massstab().SchriftGroesse, 12);
    EXPECT_EQ(g.GraphStrichstaerke, 5);
    EXPECT_EQ(hf.Ansichten().KonstruktionTS->font().pointSize(), 12);
    EXPECT_EQ(sim::Massstab().HoeheO, QFontMetrics(hf.Ansichten().KonstruktionTS->font()).height());
    EXPECT_GT(sim::Massstab().HoeheO, hoeheBei8);
    EXPECT_TRUE(hf.Dokument().Geaendert()) << "the settings are stored with the model";
}

TEST_F(EinstellungenFormularTest, AbbrechenAndEscapeCloseWithoutStoring)
{
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Abbrechen");
        sim::Massstab() = sim::TMassstab{};
        sim::TDokument dokument;
        TEinstellungenFormular f(dokument);
        f.show();
        AllesAendern(f);
        if (escape)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            QTest::mouseClick(f.AbbrechenButton, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_FALSE(f.isVisible());
        const sim::TModelleinstellungen& g = dokument.Modelleinstellungen();
        EXPECT_TRUE(g.DokGleichnamig);
        EXPECT_EQ(g.DokName, "*.rtf");
        EXPECT_EQ(sim::Massstab().SchriftGroesse, 8);
        EXPECT_EQ(g.GraphStrichstaerke, 2);
        EXPECT_FALSE(dokument.Geaendert());
    }
}

TEST_F(EinstellungenFormularTest, MenuItemOpensTheDialogModally)
{
    THauptFormular hf;
    hf.show();
    bool gesehen = false;
    TEinstellungenFormular* dialog = hf.EinstellungenFormular();
    sim::Massstab().SchriftGroesse = 10; // showing loads the globals
    QTimer::singleShot(0, [&] {
        gesehen = QApplication::activeModalWidget() == dialog && dialog->SchriftGroesseSE->value() == 10;
        dialog->reject();
    });
    hf.Menues().EinstellungenMI->trigger();
    EXPECT_TRUE(gesehen);
}

} // namespace
} // namespace simapp::test
