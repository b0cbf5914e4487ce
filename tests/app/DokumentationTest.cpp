// The documentation editor of the "*.txt" tab: its format tool bar, the buttons following the
// selection, its modified state (a change of format alone counts), printing, and its file beside
// the model (read with the model, written with it, ".txt" as plain text, a file it cannot read).

#include "AppTestHilfen.h"
#include "editors/Dokumentationseditor.h"
#include "persistence/Formattext.h"
#include "persistence/Rtf.h"

#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace simapp::test {
namespace {

using sim::TStellung;
using sim::TZeichenformat;

sim::TFormattext Text(std::initializer_list<std::initializer_list<std::pair<const char*, TZeichenformat>>> absaetze)
{
    sim::TFormattext t;
    for (const auto& absatz : absaetze) {
        t.NeuerAbsatz();
        for (const auto& [text, format] : absatz) t.Anhaengen(text, format);
    }
    return t;
}

TZeichenformat Format(double groesse, bool fett = false, bool kursiv = false, bool unter = false,
                      TStellung stellung = TStellung::Normal, const char* schrift = "DejaVu Sans")
{
    return {schrift, groesse, fett, kursiv, unter, stellung};
}

QByteArray Inhalt(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreiben(const QString& datei, const QByteArray& bytes)
{
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class DokumentationTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        hf = std::make_unique<THauptFormular>();
        hf->show();
        e = hf->Ansichten().Dokumentation;
    }
    void TearDown() override
    {
        hf.reset();
        AppTest::TearDown();
    }
    // Selects the first occurrence of the word `wort` in the editor.
    void Markieren(const QString& wort)
    {
        QTextCursor c = e->RichEdit->document()->find(wort, 0, QTextDocument::FindWholeWords);
        ASSERT_FALSE(c.isNull()) << wort.toStdString();
        e->RichEdit->setTextCursor(c);
    }
    // The format of the first character of `wort`, with the document's defaults filled in.
    QTextCharFormat FormatVon(const QString& wort) const
    {
        QTextCursor c = e->RichEdit->document()->find(wort, 0, QTextDocument::FindWholeWords);
        c.setPosition(c.selectionStart() + 1);
        return c.charFormat();
    }
    QString TextTab() const
    {
        return hf->Ansichten().PageControl1->tabText(hf->Ansichten().PageControl1->indexOf(hf->Ansichten().TextTS));
    }
    QString Datei(const char* name) const { return ordner.filePath(name); }
    // The model saved as `name` (its documentation with it) and read again.
    void SpeichernUndOeffnen(const char* name)
    {
        Dateinamen = {Datei(name)};
        ASSERT_TRUE(hf->Dateien().SpeichernUnter());
        hf->Dateien().Oeffnen(Datei(name));
    }

    QTemporaryDir ordner;
    std::unique_ptr<THauptFormular> hf;
    TDokumentationseditor* e = nullptr;
};

TEST_F(DokumentationTest, ToolBarHasItsControlsInOrderAndStartsWithTheDefaultFont)
{
    const auto aktionen = e->ToolBar2->actions();
    QStringList namen;
    for (QAction* a : aktionen)
        if (QWidget* w = e->ToolBar2->widgetForAction(a); w && !a->isSeparator()) namen << w->objectName();
    EXPECT_EQ(namen, (QStringList{"UnderlineTB", "BoldTB", "ItalicTB", "SuperTB", "SubTB", "SizeSE", "FontNameCB", "DruckenTB"}));
    for (QToolButton* k : {e->UnderlineTB, e->BoldTB, e->ItalicTB, e->SuperTB, e->SubTB, e->DruckenTB}) {
        EXPECT_EQ(k->size(), QSize(32, 26)) << k->objectName().toStdString();
        EXPECT_FALSE(k->icon().isNull());
    }
    EXPECT_EQ(e->SizeSE->minimum(), 4);
    EXPECT_EQ(e->SizeSE->maximum(), 32);
    EXPECT_EQ(e->SizeSE->value(), 10);
    EXPECT_EQ(e->FontNameCB->currentFont().family(), e->RichEdit->document()->defaultFont().family());
    EXPECT_EQ(e->RichEdit->document()->defaultFont().pointSize(), 10);
    EXPECT_EQ(TextTab(), "*.txt");
    EXPECT_EQ(e->parentWidget(), hf->Ansichten().TextTS);

    // Text typed without any format has the default font, and the file gets it by name and size.
    e->RichEdit->insertPlainText("getippt");
    const sim::TFormattext t = e->Text();
    ASSERT_EQ(t.Absaetze.size(), 1u);
    ASSERT_EQ(t.Absaetze[0].Laeufe.size(), 1u);
    EXPECT_EQ(t.Absaetze[0].Laeufe[0].Format, (TZeichenformat{e->RichEdit->document()->defaultFont().family().toStdString(), 10}));
    EXPECT_TRUE(e->Geaendert());
}

TEST_F(DokumentationTest, ButtonsShowTheFormatOfTheSelection)
{
    e->TextSetzen(Text({{{"schlicht ", Format(10)},
                         {"fett ", Format(10, true)},
                         {"schief ", Format(10, false, true)},
                         {"linie ", Format(10, false, false, true)},
                         {"hoch", Format(10, false, false, false, TStellung::Hoch)},
                         {" tief", Format(10, true, false, false, TStellung::Tief)}},
                        {{"gross ", Format(20)}, {"serif", Format(14, false, false, false, TStellung::Normal, "DejaVu Serif")}}}));
    struct TFall {
        const char* wort;
        bool u, b, i, hoch, tief;
        int groesse;
        const char* schrift;
    };
    const TFall faelle[] = {
        {"schlicht", false, false, false, false, false, 10, "DejaVu Sans"},
        {"fett", false, true, false, false, false, 10, "DejaVu Sans"},
        {"schief", false, false, true, false, false, 10, "DejaVu Sans"},
        {"linie", true, false, false, false, false, 10, "DejaVu Sans"},
        {"hoch", false, false, false, true, false, 10, "DejaVu Sans"},   // superscript: Super down, Sub up
        {"tief", false, true, false, false, true, 10, "DejaVu Sans"},
        {"gross", false, false, false, false, false, 20, "DejaVu Sans"},
        {"serif", false, false, false, false, false, 14, "DejaVu Serif"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.wort);
        Markieren(f.wort);
        EXPECT_EQ(e->UnderlineTB->isChecked(), f.u);
        EXPECT_EQ(e->BoldTB->isChecked(), f.b);
        EXPECT_EQ(e->ItalicTB->isChecked(), f.i);
        EXPECT_EQ(e->SuperTB->isChecked(), f.hoch);
        EXPECT_EQ(e->SubTB->isChecked(), f.tief);
        EXPECT_EQ(e->SizeSE->value(), f.groesse);
        EXPECT_EQ(e->FontNameCB->currentFont().family(), f.schrift);
    }
    EXPECT_FALSE(e->Geaendert()) << "showing a format changes nothing";
}

TEST_F(DokumentationTest, EveryToolChangesTheSelectionAndCountsAsAnEdit)
{
    struct TFall {
        const char* name;
        std::function<void()> anwenden;
        std::function<bool(const QTextCharFormat&)> geprueft;
    };
    const std::vector<TFall> faelle = {
        {"U", [this] { e->UnderlineTB->click(); }, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
        {"B", [this] { e->BoldTB->click(); }, [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }},
        {"I", [this] { e->ItalicTB->click(); }, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"Super", [this] { e->SuperTB->click(); },
         [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
        {"Sub", [this] { e->SubTB->click(); },
         [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSubScript; }},
        {"Groesse", [this] { e->SizeSE->setValue(24); }, [](const QTextCharFormat& f) { return f.fontPointSize() == 24; }},
        {"Schrift", [this] { e->FontNameCB->setCurrentFont(QFont("DejaVu Serif")); },
         [](const QTextCharFormat& f) { return f.fontFamilies().toStringList() == QStringList{"DejaVu Serif"}; }},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        e->TextSetzen(Text({{{"eins zwei drei", Format(10)}}}));
        ASSERT_FALSE(e->Geaendert());
        Markieren("zwei");
        f.anwenden();
        EXPECT_TRUE(f.geprueft(FormatVon("zwei")));
        EXPECT_FALSE(f.geprueft(FormatVon("eins"))) << "only the selection";
        EXPECT_FALSE(f.geprueft(FormatVon("drei")));
        EXPECT_TRUE(e->Geaendert()) << "a change of format alone is an edit";
        // Undone, the text equals its file again.
        e->RichEdit->undo();
        EXPECT_FALSE(f.geprueft(FormatVon("zwei")));
        EXPECT_FALSE(e->Geaendert());
    }
}

TEST_F(DokumentationTest, SuperAndSubscriptSwitchOnAndOffAndExcludeEachOther)
{
    e->TextSetzen(Text({{{"x 2", Format(10)}}}));
    Markieren("2");
    e->SuperTB->click();
    EXPECT_EQ(FormatVon("2").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    e->SubTB->click();
    EXPECT_EQ(FormatVon("2").verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_FALSE(e->SuperTB->isChecked());
    EXPECT_TRUE(e->SubTB->isChecked());
    e->SubTB->click();
    EXPECT_EQ(FormatVon("2").verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_FALSE(e->SubTB->isChecked());
    e->BoldTB->click();
    e->BoldTB->click();
    EXPECT_NE(FormatVon("2").fontWeight(), QFont::Bold) << "B toggles back";
}

TEST_F(DokumentationTest, EveryStyleOfTheToolBarSurvivesSavingAndOpeningWithTheModel)
{
    e->TextSetzen(Text({{{"Größe a", Format(10)}, {"\tb", Format(10)}},
                        {},
                        {{"c d e f g h i", Format(10)}}}));
    const std::pair<const char*, std::function<void()>> schritte[] = {
        {"a", [this] { e->UnderlineTB->click(); }},
        {"b", [this] { e->BoldTB->click(); }},
        {"c", [this] { e->ItalicTB->click(); }},
        {"d", [this] { e->SuperTB->click(); }},
        {"e", [this] { e->SubTB->click(); e->BoldTB->click(); }},
        {"f", [this] { e->SizeSE->setValue(32); }},
        {"g", [this] { e->SizeSE->setValue(4); }},
        {"h", [this] { e->FontNameCB->setCurrentFont(QFont("DejaVu Serif")); }},
        {"i", [this] { e->BoldTB->click(); e->ItalicTB->click(); e->UnderlineTB->click(); }},
    };
    for (const auto& [wort, schritt] : schritte) {
        Markieren(wort);
        schritt();
    }
    const sim::TFormattext vorher = e->Text();
    ASSERT_EQ(vorher.Absaetze.size(), 3u);
    EXPECT_TRUE(vorher.Absaetze[1].Laeufe.empty()) << "the empty paragraph stays";
    // Every run carries concrete values, so the file keeps what the user sees.
    for (const auto& absatz : vorher.Absaetze)
        for (const auto& lauf : absatz.Laeufe) {
            EXPECT_FALSE(lauf.Format.Schrift.empty());
            EXPECT_GE(lauf.Format.Groesse, 4);
        }

    SpeichernUndOeffnen("Stile.sml");
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
    EXPECT_EQ(e->Text(), vorher);
    EXPECT_EQ(TextTab(), "Stile.rtf");
    EXPECT_EQ(hf->Ansichten().PageControl1->currentWidget(), hf->Ansichten().TextTS) << "opening shows the documentation";
    EXPECT_FALSE(e->Geaendert());
    EXPECT_FALSE(hf->Dokument().Geaendert()) << "reading the documentation is no edit of the model";
    const QTextCharFormat e_ = FormatVon("e");
    EXPECT_EQ(e_.verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(e_.fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatVon("g").fontPointSize(), 4);
    EXPECT_EQ(FormatVon("h").fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
    EXPECT_TRUE(Inhalt(Datei("Stile.rtf")).startsWith("{\\rtf1"));
}

TEST_F(DokumentationTest, AWordProcessorsDocumentShowsItsStyles)
{
    // Written by LibreOffice: super- and subscript as \up and \dn, fonts from its font table.
    Dateinamen = {Datei("Fremd.sml")};
    ASSERT_TRUE(hf->Dateien().SpeichernUnter());
    ASSERT_TRUE(QFile::copy(SIM_RTF_BEISPIELE "/libreoffice.rtf", Datei("Fremd.rtf")));
    hf->Dateien().Oeffnen(Datei("Fremd.sml"));
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
    EXPECT_EQ(e->RichEdit->toPlainText(), "Normal fett kursiv unter x2 H2O Größe\ngroß klein € α");
    EXPECT_EQ(FormatVon("fett").fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatVon("kursiv").fontItalic());
    EXPECT_TRUE(FormatVon("unter").fontUnderline());
    EXPECT_FALSE(FormatVon("Normal").fontUnderline());
    EXPECT_EQ(FormatVon("Normal").fontPointSize(), 12);
    EXPECT_EQ(FormatVon("Normal").fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(FormatVon("groß").fontPointSize(), 20);
    EXPECT_EQ(FormatVon("klein").fontPointSize(), 8);
    EXPECT_EQ(FormatVon("klein").fontFamilies().toStringList(), QStringList{"Liberation Mono"});
    QTextCursor hoch = e->RichEdit->document()->find("x2");
    EXPECT_EQ(hoch.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QTextCursor tief = e->RichEdit->document()->find("H2");
    EXPECT_EQ(tief.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
    // The cursor on the superscript: Super down, Sub up.
    e->RichEdit->setTextCursor(hoch);
    EXPECT_TRUE(e->SuperTB->isChecked());
    EXPECT_FALSE(e->SubTB->isChecked());
    EXPECT_FALSE(e->Geaendert());
}

TEST_F(DokumentationTest, MakingAWordBoldAndClosingAsksToSave)
{
    Dateinamen = {Datei("Fett.sml")};
    ASSERT_TRUE(hf->Dateien().SpeichernUnter());
    e->TextSetzen(Text({{{"ein Wort", Format(10)}}}));
    ASSERT_FALSE(hf->Dateien().Geaendert());
    Markieren("Wort");
    e->BoldTB->click();
    EXPECT_FALSE(hf->Dokument().Geaendert()) << "the model itself is unchanged";
    EXPECT_TRUE(hf->Dateien().Geaendert());

    // "alles schließen" and closing the window both ask; Cancel keeps everything.
    Antworten = {QMessageBox::Cancel, QMessageBox::Cancel};
    hf->Menues().AllesSchliessenMI->trigger();
    EXPECT_FALSE(hf->close());
    ASSERT_EQ(Fragen.size(), 2u);
    EXPECT_EQ(Fragen[0].Text, "Vor dem Schließen speichern?");
    EXPECT_EQ(Fragen[1].Text, "Vor dem Beenden speichern?");
    EXPECT_EQ(FormatVon("Wort").fontWeight(), QFont::Bold);

    // "Ja" saves the documentation beside the model, then the window closes.
    Antworten = {QMessageBox::Yes};
    EXPECT_TRUE(hf->close());
    const sim::TFormattext gespeichert = sim::RtfLesen(Inhalt(Datei("Fett.rtf")).toStdString());
    ASSERT_EQ(gespeichert.Absaetze.size(), 1u);
    ASSERT_EQ(gespeichert.Absaetze[0].Laeufe.size(), 2u);
    EXPECT_EQ(gespeichert.Absaetze[0].Laeufe[1].Text, "Wort");
    EXPECT_TRUE(gespeichert.Absaetze[0].Laeufe[1].Format.Fett);
    EXPECT_FALSE(gespeichert.Absaetze[0].Laeufe[0].Format.Fett);
}

TEST_F(DokumentationTest, TheFileTravelsWithTheModelUnderItsNameOrTheSettingsName)
{
    // A model saved while the editor is untouched and empty gets no documentation file.
    Dateinamen = {Datei("Leer.sml")};
    ASSERT_TRUE(hf->Dateien().SpeichernUnter());
    EXPECT_FALSE(QFileInfo::exists(Datei("Leer.rtf")));

    // A ".txt" beside the model is plain text; saving writes the rich-text file and keeps the ".txt".
    Schreiben(Datei("Leer.txt"), "Zeile 1\r\nZeile \xe4\r\n");
    hf->Dateien().Oeffnen(Datei("Leer.sml"));
    EXPECT_EQ(e->RichEdit->toPlainText(), "Zeile 1\nZeile ä");
    EXPECT_EQ(TextTab(), "Leer.txt");
    hf->Menues().SpeichernMI->trigger();
    EXPECT_EQ(TextTab(), "Leer.rtf");
    EXPECT_EQ(sim::RtfLesen(Inhalt(Datei("Leer.rtf")).toStdString()).Klartext(), "Zeile 1\nZeile ä");
    EXPECT_TRUE(QFileInfo::exists(Datei("Leer.txt")));
    EXPECT_FALSE(QFileInfo::exists(Datei("Leer.~rtf")));

    // The next save keeps the previous documentation as the backup.
    const QByteArray erste = Inhalt(Datei("Leer.rtf"));
    e->RichEdit->moveCursor(QTextCursor::End);
    e->RichEdit->insertPlainText("!");
    hf->Menues().SpeichernMI->trigger();
    EXPECT_EQ(Inhalt(Datei("Leer.~rtf")), erste);
    EXPECT_TRUE(sim::RtfLesen(Inhalt(Datei("Leer.rtf")).toStdString()).Klartext().ends_with("ä!"));
    EXPECT_FALSE(hf->Dateien().Geaendert());

    // Under the settings' name: written there, and read from there again.
    hf->Dokument().Modelleinstellungen().DokGleichnamig = false;
    hf->Dokument().Modelleinstellungen().DokName = "Notizen.rtf";
    SpeichernUndOeffnen("Anders.sml");
    EXPECT_TRUE(QFileInfo::exists(Datei("Notizen.rtf")));
    EXPECT_FALSE(QFileInfo::exists(Datei("Anders.rtf")));
    EXPECT_EQ(TextTab(), "Notizen.rtf");
    EXPECT_TRUE(e->RichEdit->toPlainText().endsWith("ä!"));

    // "alles schließen" empties the editor.
    hf->Menues().AllesSchliessenMI->trigger();
    EXPECT_TRUE(e->RichEdit->toPlainText().isEmpty());
    EXPECT_EQ(TextTab(), "*.txt");
    EXPECT_FALSE(hf->Dateien().Geaendert());

    // Another model without documentation: the previous text does not stay in the editor.
    e->RichEdit->insertPlainText("alt");
    Antworten = {QMessageBox::No};
    Dateinamen = {Datei("Leer.sml")};
    QFile::remove(Datei("Leer.rtf"));
    QFile::remove(Datei("Leer.txt"));
    hf->Menues().OeffnenMI->trigger();
    EXPECT_EQ(hf->Dateien().Modelldatei(), Datei("Leer.sml"));
    EXPECT_TRUE(e->RichEdit->toPlainText().isEmpty());
    EXPECT_EQ(TextTab(), "*.txt");
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
}

TEST_F(DokumentationTest, AFileThatCannotBeReadIsReportedAndNotOverwritten)
{
    Dateinamen = {Datei("Tief.sml")};
    ASSERT_TRUE(hf->Dateien().SpeichernUnter());
    const QByteArray tief = "{\\rtf1 " + QByteArray(5000, '{') + "x";
    Schreiben(Datei("Tief.rtf"), tief);
    e->RichEdit->insertPlainText("vom alten Modell");
    hf->Dokument().AlsGespeichertMarkieren();
    Antworten = {QMessageBox::No};
    hf->Dateien().Oeffnen(Datei("Tief.sml"));
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].startsWith(Datei("Tief.rtf") + ": ")) << Meldungen[0].toStdString();
    EXPECT_TRUE(Meldungen[0].contains("zu tief verschachtelt")) << Meldungen[0].toStdString();
    EXPECT_EQ(hf->Dateien().Modelldatei(), Datei("Tief.sml")) << "the model itself is read";
    EXPECT_TRUE(e->RichEdit->toPlainText().isEmpty());
    EXPECT_EQ(TextTab(), "*.txt");

    // Saving the model leaves the unread file alone until the user writes a new text.
    hf->Menues().SpeichernMI->trigger();
    EXPECT_EQ(Inhalt(Datei("Tief.rtf")), tief);
    e->RichEdit->insertPlainText("neu");
    hf->Menues().SpeichernMI->trigger();
    EXPECT_EQ(sim::RtfLesen(Inhalt(Datei("Tief.rtf")).toStdString()).Klartext(), "neu");
    EXPECT_EQ(Inhalt(Datei("Tief.~rtf")), tief);
}

TEST_F(DokumentationTest, AFailedDocumentationSaveKeepsTheTextModifiedAndTheWindowOpen)
{
    hf->Dokument().Modelleinstellungen().DokGleichnamig = false;
    hf->Dokument().Modelleinstellungen().DokName = "fehlt/Notizen.rtf";   // a folder that does not exist
    e->RichEdit->insertPlainText("Notiz");
    Dateinamen = {Datei("Modell.sml")};
    Antworten = {QMessageBox::Yes};
    EXPECT_FALSE(hf->close());
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(Datei("Modell.sml"))) << "the model is saved";
    EXPECT_FALSE(hf->Dokument().Geaendert());
    EXPECT_TRUE(e->Geaendert());
    EXPECT_TRUE(hf->Dateien().Geaendert());
    e->TextSetzen({});
}

TEST_F(DokumentationTest, PrintingTitlesTheJobWithTheCaption)
{
    e->TextSetzen(Text({{{"Druckprobe", Format(12)}}}));
    e->RichEdit->insertPlainText(" ");
    Dateinamen = {Datei("Druck.sml")};
    ASSERT_TRUE(hf->Dateien().SpeichernUnter());
    const QString pdf = Datei("doku.pdf");
    QString titel;
    e->Druckereinrichtung = [&](QWidget*, QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return true;
    };
    e->DruckenTB->click();
    ASSERT_GT(QFileInfo(pdf).size(), 0);
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(Datei("zwei.pdf"));
    e->Drucken(drucker);
    EXPECT_EQ(drucker.docName(), "Druck.rtf");
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QProcess p;
        p.start("pdftotext", {pdf, "-"});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_TRUE(p.readAllStandardOutput().contains("Druckprobe"));
    }
    // Cancelled in the setup: nothing printed.
    QFile::remove(pdf);
    e->Druckereinrichtung = [](QWidget*, QPrinter&) { return false; };
    e->DruckenTB->click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

} // namespace
} // namespace simapp::test
