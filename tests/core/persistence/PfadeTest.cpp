// Paths a model file names: kept inside the model's folder; the documentation file's names.

#include "base/Dateipfade.h"
#include "base/Massstab.h"
#include "model/Dokument.h"
#include "persistence/Dokumentationsdatei.h"

#include <gtest/gtest.h>

#include <set>

using namespace sim;

TEST(Pfade, StoredPathsStayInTheModelsFolder)
{
    struct Fall {
        const char* gespeichert;
        const char* pfad;
    } faelle[] = {
        {"Doku.rtf", "/m/Doku.rtf"},
        {"Bilder\\Kurve.jpg", "/m/Bilder/Kurve.jpg"},   // Windows separators are understood
        {"./Bilder//Kurve.jpg", "/m/Bilder/Kurve.jpg"},
        {"C:\\Progs\\Simulation\\Daten\\f.dat", "/m/f.dat"},
        {"C:f.dat", "/m/f.dat"},
        {"/etc/passwd", "/m/passwd"},
        {"\\\\server\\share\\x.rtf", "/m/x.rtf"},
        {"../../geheim.txt", "/m/geheim.txt"},
        {"Bilder/../../x.jpg", "/m/x.jpg"},
        {"..", ""},
        {"", ""},
        {"Bilder/", "/m/Bilder"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(PfadImModellordner("/m", f.gespeichert), f.pfad) << f.gespeichert;
    EXPECT_EQ(PfadImModellordner("", "a\\b.rtf"), "a/b.rtf");
    EXPECT_EQ(PfadImModellordner("/", "/x"), "/x");
}

TEST(Pfade, WrittenPathsAreRelativeToTheModelsFolder)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"/m/f.dat", "f.dat"},
        {"/m/daten/f.dat", "daten/f.dat"},
        {"/mx/f.dat", "f.dat"},                   // a folder whose name only begins like the model's
        {"/anderswo/f.dat", "f.dat"},             // outside: looked for in the model's folder
        {"daten\\f.dat", "daten/f.dat"},          // relative already
        {"../f.dat", "f.dat"},
    };
    for (const auto& [pfad, geschrieben] : faelle) EXPECT_EQ(PfadZumSpeichern(pfad, "/m"), geschrieben) << pfad;
    EXPECT_EQ(PfadZumSpeichern("/m/f.dat", "/m/"), "f.dat");
    EXPECT_EQ(PfadZumSpeichern("/m/f.dat", ""), "f.dat");
    // What is written reads back to the same file.
    EXPECT_EQ(PfadImModellordner("/m", PfadZumSpeichern("/m/a/b.dat", "/m")), "/m/a/b.dat");
}

TEST(Pfade, FolderNameAndExtension)
{
    EXPECT_EQ(OrdnerVon("/a/b/c.SML"), "/a/b");
    EXPECT_EQ(OrdnerVon("c.SML"), "");
    EXPECT_EQ(OrdnerVon("/c.SML"), "/");
    EXPECT_EQ(DateinameVon("C:\\x\\c.SML"), "c.SML");
    EXPECT_EQ(MitEndung("/a.b/c.SML", ".rtf"), "/a.b/c.rtf");
    EXPECT_EQ(MitEndung("/a.b/c", ".rtf"), "/a.b/c.rtf");
    EXPECT_EQ(MitEndung("/a/.profil", ".rtf"), "/a/.profil.rtf");
}

TEST(Dokumentationsdatei, NamesWhenLoadingAndSaving)
{
    struct Fall {
        bool gleichnamig;
        const char* dokName;
        std::set<std::string> vorhanden;
        const char* laden;
        const char* speichern;
    } faelle[] = {
        {true, "*.rtf", {"/m/Auto.rtf", "/m/Auto.txt"}, "/m/Auto.rtf", "/m/Auto.rtf"},
        {true, "*.rtf", {"/m/Auto.txt"}, "/m/Auto.txt", "/m/Auto.rtf"},
        {true, "*.rtf", {}, "", "/m/Auto.rtf"},
        {false, "Notizen.txt", {"/m/Notizen.txt", "/m/Auto.rtf"}, "/m/Notizen.txt", "/m/Notizen.rtf"},
        {false, "Notizen.rtf", {"/m/Auto.txt"}, "/m/Auto.txt", "/m/Notizen.rtf"},
        {false, "C:\\Texte\\Notizen.rtf", {"/m/Notizen.rtf"}, "/m/Notizen.rtf", "/m/Notizen.rtf"},
        {false, "../../etc/x", {}, "", "/m/x.rtf"},
        {false, "", {}, "", "/m/Auto.rtf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dokName);
        TModelleinstellungen e;
        e.DokGleichnamig = f.gleichnamig;
        e.DokName = f.dokName;
        EXPECT_EQ(DokumentationZumLaden("/m/Auto.SML", e, [&](const std::string& n) { return f.vorhanden.count(n) > 0; }), f.laden);
        EXPECT_EQ(DokumentationZumSpeichern("/m/Auto.SML", e), f.speichern);
    }
    EXPECT_EQ(DokumentationsSicherung("/m/Auto.SML"), "/m/Auto.~rtf");
}
