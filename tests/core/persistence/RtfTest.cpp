// The documentation file's rich text: round trip of every format the editor sets, what word
// processors write, hostile input, plain text, and the files themselves.

#include "base/Fehler.h"
#include "persistence/Dokumentationstext.h"
#include "persistence/Rtf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace sim;
namespace fs = std::filesystem;

namespace {

TZeichenformat Format(std::string schrift, double groesse, bool fett = false, bool kursiv = false, bool unter = false,
                      TStellung stellung = TStellung::Normal)
{
    return {std::move(schrift), groesse, fett, kursiv, unter, stellung};
}

TFormattext Dokument(std::initializer_list<std::vector<TTextlauf>> absaetze)
{
    TFormattext d;
    for (const auto& laeufe : absaetze) d.Absaetze.push_back({laeufe});
    return d;
}

// Readable failure output: every run with its format.
std::string Beschreibung(const TFormattext& d)
{
    std::ostringstream aus;
    for (const TAbsatz& a : d.Absaetze) {
        aus << "[";
        for (const TTextlauf& l : a.Laeufe) {
            const TZeichenformat& f = l.Format;
            aus << "(" << l.Text << "|" << f.Schrift << "|" << f.Groesse << (f.Fett ? "|b" : "") << (f.Kursiv ? "|i" : "")
                << (f.Unterstrichen ? "|u" : "") << (f.Stellung == TStellung::Hoch ? "|hoch" : "")
                << (f.Stellung == TStellung::Tief ? "|tief" : "") << ")";
        }
        aus << "]";
    }
    return aus.str();
}

// The format of the run that holds `text`; fails the test when no run does.
const TZeichenformat* FormatVon(const TFormattext& d, std::string_view text)
{
    for (const TAbsatz& a : d.Absaetze)
        for (const TTextlauf& l : a.Laeufe)
            if (l.Text.find(text) != std::string::npos) return &l.Format;
    ADD_FAILURE() << "no run holds \"" << text << "\" in " << Beschreibung(d);
    return nullptr;
}

std::string Inhalt(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

void Schreiben(const fs::path& datei, std::string_view text) { std::ofstream(datei, std::ios::binary) << text; }

class RtfDatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = fs::temp_directory_path() / ("sim_rtf_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    fs::path ordner;
};

} // namespace

TEST(Rtf, EveryEditorFormatSurvivesWritingAndReading)
{
    const TFormattext d = Dokument({
        {{"normal ", Format("Arial", 10)},
         {"unter", Format("Arial", 10, false, false, true)},
         {"fett", Format("Arial", 10, true)},
         {"kursiv", Format("Arial", 10, false, true)},
         {"alles", Format("Arial", 10, true, true, true)},
         {"x", Format("Times New Roman", 12)},
         {"2", Format("Times New Roman", 12, false, false, false, TStellung::Hoch)},
         {"H", Format("Times New Roman", 12)},
         {"2", Format("Times New Roman", 12, true, false, false, TStellung::Tief)}},
        {},
        {{"klein", Format("Liberation Mono", 4)},
         {"halb", Format("Liberation Mono", 10.5)},
         {"groß", Format("Liberation Mono", 32)},
         {"ohne Schrift", Format("", 10)}},
        // characters that need escapes: 8-bit, beyond the code page, beyond 16 bits, RTF's own
        {{"Größe € α→ 😀 \\ {x} a\tb\u2028zweite Zeile\u00A0;", Format("Schrift; mit Ümlaut", 14)}},
        {},
    });
    const std::string rtf = RtfSchreiben(d);
    for (unsigned char c : rtf) ASSERT_LT(c, 0x80) << "RTF is 7-bit text";
    EXPECT_EQ(Beschreibung(RtfLesen(rtf)), Beschreibung(d)) << rtf;
    EXPECT_EQ(RtfLesen(rtf), d);
    // an empty document stays empty; a lone empty paragraph stays one
    EXPECT_EQ(RtfLesen(RtfSchreiben({})), TFormattext{});
    EXPECT_EQ(RtfLesen(RtfSchreiben(Dokument({{}}))), Dokument({{}}));
}

TEST(Rtf, ReadsWhatWordProcessorsWrite)
{
    const TZeichenformat standard = Format("", 12);
    struct Fall {
        const char* name;
        const char* rtf;
        TFormattext erwartet;
    } faelle[] = {
        {"font table, default font, sizes and toggles",
         R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss Arial{\*\falt Helvetica};}}
\pard\plain\fs20 a{\b b\b0 c}{\f0\i d}\i0\ul e\ulnone f\uldb g\ul0 h\par})",
         Dokument({{{"a", Format("Arial", 10)},
                    {"b", Format("Arial", 10, true)},
                    {"c", Format("Arial", 10)},
                    {"d", Format("Times New Roman", 10, false, true)},
                    {"e", Format("Arial", 10, false, false, true)},
                    {"f", Format("Arial", 10)},
                    {"g", Format("Arial", 10, false, false, true)},
                    {"h", Format("Arial", 10)}}})},
        {"font table without groups",
         R"({\rtf1{\fonttbl\f0\fnil Courier;\f1\fnil Symbol;}\f1 x\f0 y})",
         Dokument({{{"x", Format("Symbol", 12)}, {"y", Format("Courier", 12)}}})},
        {"raised and lowered text, \\plain",
         R"({\rtf1 a{\up8 b}{\dn2 c}{\super d\nosupersub e}{\sub f}{\up0 g}\b h\plain i})",
         Dokument({{{"a", standard},
                    {"b", Format("", 12, false, false, false, TStellung::Hoch)},
                    {"c", Format("", 12, false, false, false, TStellung::Tief)},
                    {"d", Format("", 12, false, false, false, TStellung::Hoch)},
                    {"e", standard},
                    {"f", Format("", 12, false, false, false, TStellung::Tief)},
                    {"g", standard},
                    {"h", Format("", 12, true)},
                    {"i", standard}}})},
        {"8-bit characters, Unicode with fallbacks",
         R"({\rtf1\ansi\ansicpg1252 Gr\'f6\'DFe \'80 \u246\'f6 {\uc2\u8364 EU}\uc0\u945 x \u-4064?})",
         Dokument({{{"Größe € ö €αx \uF020?", standard}}})},
        {"a surrogate pair, lone halves",
         R"({\rtf1 \u-10179?\u-8704? \u-10179? x \u-8704?})",
         Dokument({{{"😀 \uFFFD x \uFFFD", standard}}})},
        {"symbols and named characters",
         R"({\rtf1 a\~b\_c\-d\\\{\}\tab e\line f\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
         Dokument({{{"a\u00A0b\u2011cd\\{}\te\u2028f—–•‘’“”", standard}}})},
        {"destinations without document text are skipped",
         R"({\rtf1{\stylesheet{\s0 Normal;}}{\colortbl;\red0\green0\blue0;}{\info{\title Titel}{\author A}}
{\*\generator Writer;}{\*\unbekannt {verschachtelt} text}{\header Kopf}{\footnote Fuss}
{\pict\pngblip 89504e47}{\*\bkmkstart m}{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Link}} Text})",
         Dokument({{{"Link Text", standard}}})},
        {"binary data is skipped, braces inside it too",
         "{\\rtf1 a{\\*\\objdata \\bin3 }{x}b\\bin2 {}c}",
         Dokument({{{"abc", standard}}})},
        {"paragraphs, sections, table rows and cells; raw line ends are no text",
         "{\\rtf1 a\\par\r\n\\par b\\sect c\\page d\\cell e\\row f\\\r\ng}",
         Dokument({{{"a", standard}}, {}, {{"b", standard}}, {{"c", standard}}, {{"d\te", standard}}, {{"f", standard}},
                   {{"g", standard}}})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TFormattext gelesen = RtfLesen(f.rtf);
        EXPECT_EQ(Beschreibung(gelesen), Beschreibung(f.erwartet));
        EXPECT_EQ(gelesen, f.erwartet);
    }
}

TEST(Rtf, HostileInputGivesTextOrAMessage)
{
    // Unbalanced groups: a missing brace ends the document at the end of the bytes, text after the
    // closing brace is no part of it.
    EXPECT_EQ(RtfLesen("{\\rtf1 {\\b a{\\i b").Klartext(), "ab");
    EXPECT_EQ(RtfLesen("{\\rtf1 a}}} b}").Klartext(), "a");
    EXPECT_EQ(RtfLesen("{\\rtf1 a\\").Klartext(), "a");
    EXPECT_EQ(RtfLesen("{\\rtf1 a\\'4").Klartext(), "a4");

    // Nesting: deep but allowed nesting reads, deeper is refused with a message.
    const auto geschachtelt = [](std::size_t tiefe) {
        return "{\\rtf1 " + std::string(tiefe, '{') + "x" + std::string(tiefe, '}') + "}";
    };
    EXPECT_EQ(RtfLesen(geschachtelt(RtfMaxTiefe - 1)).Klartext(), "x");
    for (std::size_t tiefe : {RtfMaxTiefe, std::size_t{100000}}) {
        try {
            RtfLesen(geschachtelt(tiefe));
            ADD_FAILURE() << "nesting " << tiefe << " was read";
        } catch (const EFehler& e) {
            EXPECT_STREQ(e.what(), "Der RTF-Text ist zu tief verschachtelt (mehr als 1000 Gruppen ineinander).");
        }
    }

    // Huge numbers: code points, sizes, fallback counts and binary lengths saturate.
    const TFormattext gross = RtfLesen(
        "{\\rtf1 \\u99999999999999999999?a\\u-99999999?b\\fs99999999999 c\\fs-5 d{\\uc2147483647\\u65 xyz}e\\bin99999999999 f}");
    EXPECT_EQ(gross.Klartext(), "\uFFFDa\uFFFDbcdAe");
    ASSERT_EQ(gross.Absaetze.size(), 1u);
    ASSERT_EQ(gross.Absaetze[0].Laeufe.size(), 3u);
    EXPECT_EQ(gross.Absaetze[0].Laeufe[1].Format.Groesse, 1638);
    EXPECT_EQ(gross.Absaetze[0].Laeufe[2].Format.Groesse, 12) << "\\fs without a positive size is the default";

    // Control characters and NUL bytes show nothing.
    using namespace std::string_literals;
    EXPECT_EQ(RtfLesen("{\\rtf1 a\0b\x01\x7f" "c}"s).Klartext(), "ab\x7f" "c");

    // Bytes that are no RTF at all.
    for (const char* kein : {"", "Hallo", "{\\rtx1 a}", "rtf1 {\\rtf1 a}"}) {
        EXPECT_FALSE(IstRtf(kein)) << kein;
        EXPECT_THROW(RtfLesen(kein), EFehler) << kein;
    }
    EXPECT_TRUE(IstRtf(" \r\n{\\rtf1}"));
}

TEST(Rtf, PlainTextIsOneParagraphPerLine)
{
    EXPECT_EQ(AlsFormattext("a\r\nb\nc\rd\n"), Dokument({{{"a", {}}}, {{"b", {}}}, {{"c", {}}}, {{"d", {}}}}));
    EXPECT_EQ(AlsFormattext("\n\nx"), Dokument({{}, {}, {{"x", {}}}}));
    EXPECT_EQ(AlsFormattext(""), TFormattext{});
    EXPECT_EQ(AlsFormattext("\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F" "e").Klartext(), "Größe") << "UTF-8 with byte-order mark";
    EXPECT_EQ(AlsFormattext("Gr\xF6\xDF" "e \x80").Klartext(), "Größe €") << "no UTF-8: Windows-1252";
}

TEST(Rtf, TheFileNameAndTheContentChooseTheReader)
{
    const std::string rtf = "{\\rtf1 {\\b fett}}";
    EXPECT_TRUE(DokumentationAusBytes(rtf, "/m/Auto.rtf").Absaetze[0].Laeufe[0].Format.Fett);
    EXPECT_EQ(DokumentationAusBytes(rtf, "/m/Auto.TXT").Klartext(), rtf) << "a .txt file is plain text";
    EXPECT_EQ(DokumentationAusBytes("nur Text", "/m/Auto.rtf").Klartext(), "nur Text") << "plain text named .rtf";
    try {
        DokumentationAusBytes("{\\rtf1" + std::string(2000, '{'), "/m/Auto.rtf");
        ADD_FAILURE() << "deep nesting was read";
    } catch (const EFehler& e) {
        EXPECT_EQ(std::string(e.what()).rfind("/m/Auto.rtf: Der RTF-Text ist zu tief verschachtelt", 0), 0u) << e.what();
    }
}

TEST_F(RtfDatei, SavingKeepsTheFormerFileAsBackupAndLoadsBack)
{
    const fs::path datei = ordner / "Auto.rtf";
    const std::string sicherung = (ordner / "Auto.~rtf").string();
    const TFormattext erste = Dokument({{{"erste", Format("Arial", 10, true)}}});
    const TFormattext zweite = Dokument({{{"zweite", Format("Arial", 11, false, true)}}});

    DokumentationSpeichern(datei.string(), erste, sicherung);
    EXPECT_FALSE(fs::exists(sicherung)) << "nothing to back up yet";
    DokumentationSpeichern(datei.string(), zweite, sicherung);
    EXPECT_EQ(DokumentationLaden(datei.string()), zweite);
    EXPECT_EQ(DokumentationLaden(sicherung), erste);

    Schreiben(ordner / "Notiz.txt", "Zeile 1\r\nZeile 2\r\n");
    EXPECT_EQ(DokumentationLaden((ordner / "Notiz.txt").string()).Klartext(), "Zeile 1\nZeile 2");
    EXPECT_THROW(DokumentationLaden((ordner / "fehlt.rtf").string()), EFehler);
    fs::create_directories(ordner / "nurlesen");
    fs::permissions(ordner / "nurlesen", fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() != 0) {
        EXPECT_THROW(DokumentationSpeichern((ordner / "nurlesen/x.rtf").string(), erste, sicherung), EFehler);
    }
    fs::permissions(ordner / "nurlesen", fs::perms::owner_all);
}

// LibreOffice as a second implementation: what it writes from an HTML page reads with its formats,
// and what we write it reads with ours. Skipped where it is not installed (it is a heavy package).
TEST_F(RtfDatei, LibreOfficeWritesWhatWeReadAndReadsWhatWeWrite)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the comparison with a word processor's RTF is skipped";
    Schreiben(ordner / "seite.html", R"(<html><head><meta charset="utf-8"></head><body>
<p style="font-family:'Liberation Serif'; font-size:12pt">Normal <b>fett</b> <i>kursiv</i> <u>unter</u> x<sup>2</sup> H<sub>3</sub>O Größe €</p>
<p><span style="font-size:20pt">riesig</span> <span style="font-family:'Liberation Mono'; font-size:8pt">winzig</span></p>
</body></html>)");
    const TFormattext unseres = Dokument({
        {{"Anfang ", Format("Liberation Sans", 10)},
         {"dick", Format("Liberation Sans", 10, true)},
         {"schief", Format("Liberation Sans", 10, false, true)},
         {"linie", Format("Liberation Sans", 10, false, false, true)},
         {"oben", Format("Liberation Sans", 10, false, false, false, TStellung::Hoch)},
         {"unten", Format("Liberation Sans", 10, false, false, false, TStellung::Tief)}},
        {{"Überschrift", Format("Liberation Serif", 24, true)}},
    });
    fs::create_directories(ordner / "ein");
    Schreiben(ordner / "ein" / "unseres.rtf", RtfSchreiben(unseres));
    const std::string befehl = "cd '" + ordner.string() + "' && soffice -env:UserInstallation=file://" + ordner.string() +
                               "/profil --headless --writer --convert-to 'rtf:Rich Text Format' --outdir aus seite.html "
                               "ein/unseres.rtf >soffice.log 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << Inhalt(ordner / "soffice.log");

    const TFormattext seite = DokumentationLaden((ordner / "aus" / "seite.rtf").string());
    SCOPED_TRACE(Beschreibung(seite));
    EXPECT_EQ(seite.Klartext(), "Normal fett kursiv unter x2 H3O Größe €\nriesig winzig");
    const struct {
        const char* text;
        TZeichenformat format;
    } erwartet[] = {
        {"Normal", Format("Liberation Serif", 12)},
        {"fett", Format("Liberation Serif", 12, true)},
        {"kursiv", Format("Liberation Serif", 12, false, true)},
        {"unter", Format("Liberation Serif", 12, false, false, true)},
        {"2", Format("Liberation Serif", 12, false, false, false, TStellung::Hoch)},
        {"3", Format("Liberation Serif", 12, false, false, false, TStellung::Tief)},
        {"Größe", Format("Liberation Serif", 12)},
        {"riesig", Format("", 20)},
        {"winzig", Format("Liberation Mono", 8)},
    };
    for (const auto& e : erwartet) {
        const TZeichenformat* f = FormatVon(seite, e.text);
        if (!f) continue;
        EXPECT_EQ(f->Fett, e.format.Fett) << e.text;
        EXPECT_EQ(f->Kursiv, e.format.Kursiv) << e.text;
        EXPECT_EQ(f->Unterstrichen, e.format.Unterstrichen) << e.text;
        EXPECT_EQ(f->Stellung, e.format.Stellung) << e.text;
        EXPECT_EQ(f->Groesse, e.format.Groesse) << e.text;
        if (!e.format.Schrift.empty()) {
            EXPECT_EQ(f->Schrift, e.format.Schrift) << e.text;
        }
    }

    const TFormattext zurueck = DokumentationLaden((ordner / "aus" / "unseres.rtf").string());
    SCOPED_TRACE(Beschreibung(zurueck));
    EXPECT_EQ(zurueck.Klartext(), unseres.Klartext());
    for (const TAbsatz& a : unseres.Absaetze)
        for (const TTextlauf& l : a.Laeufe) {
            const TZeichenformat* f = FormatVon(zurueck, l.Text);
            if (f) {
                EXPECT_EQ(*f, l.Format) << l.Text;
            }
        }
}
