// Saving to disk: the backup of the previous file, and failures that leave it intact.

#include "Dateibloecke.h"

#include "persistence/Modelldatei.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

using namespace dateibloecke;
namespace fs = std::filesystem;

namespace {

void Schreiben(const fs::path& datei, const std::string& text) { std::ofstream(datei, std::ios::binary) << text; }

class Speichern : public MitModell {
protected:
    void SetUp() override
    {
        MitModell::SetUp();
        ordner = fs::temp_directory_path() / ("sim_speichern_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        Neu<TWert>(schaltung, "K1", "4.2");
    }
    void TearDown() override
    {
        std::error_code egal;
        fs::permissions(ordner, fs::perms::owner_all, egal);
        fs::remove_all(ordner, egal);
    }
    void SpeichernNach(const fs::path& datei) { sim::Speichern(datei.string(), dokument, umgebung); }
    // Only the files the test made itself: no temporary file is left behind.
    std::vector<std::string> Dateien() const
    {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    fs::path ordner;
};

TEST_F(Speichern, OverAnExistingFileLeavesThePreviousVersionAsBackup)
{
    const fs::path datei = ordner / "Auto.SML";
    SpeichernNach(datei);
    const std::string erste = Inhalt(datei);
    EXPECT_EQ(erste, Text());
    EXPECT_EQ(Dateien(), std::vector<std::string>{"Auto.SML"});

    Neu<TZeitblock>(schaltung, "Z1");
    SpeichernNach(datei);
    EXPECT_EQ(Inhalt(ordner / "Auto.~sml"), erste);
    EXPECT_EQ(Inhalt(datei), Text());
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"Auto.SML", "Auto.~sml"}));

    EXPECT_EQ(Sicherungsname("a/b.c/Modell"), "a/b.c/Modell.~sml");
    EXPECT_EQ(Sicherungsname("Modell.sml"), "Modell.~sml");
}

TEST_F(Speichern, AWriteFailureLeavesTheOldFileAndNoTemporaryFile)
{
    // A file size limit makes the write fail as it fails on a full disk, for root too.
    const fs::path datei = ordner / "Gross.SML";
    Schreiben(datei, "alt");
    for (int i = 0; i < 200; ++i) Neu<TWert>(schaltung, "W" + std::to_string(i), "1");
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    auto* vorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = alt;
    klein.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    const std::string meldung = FehlerVon([&] { SpeichernNach(datei); });
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, vorher);
    EXPECT_EQ(meldung, "Die Datei " + datei.string() + " konnte nicht gespeichert werden: File too large. "
                                                       "Die bisherige Fassung ist unverändert.");
    EXPECT_EQ(Inhalt(datei), "alt");
    EXPECT_EQ(Dateien(), std::vector<std::string>{"Gross.SML"});
}

TEST_F(Speichern, FailuresThatHitRootToo)
{
    // The target's folder is a file.
    Schreiben(ordner / "Datei", "x");
    EXPECT_NE(FehlerVon([&] { SpeichernNach(ordner / "Datei" / "M.SML"); }).find("konnte nicht gespeichert werden: Not a directory"),
              std::string::npos);

    // The backup cannot be made (a folder with content holds its name): the old file stays as it was.
    const fs::path datei = ordner / "M.SML";
    Schreiben(datei, "alt");
    fs::create_directories(ordner / "M.~sml" / "voll");
    const std::string meldung = FehlerVon([&] { SpeichernNach(datei); });
    EXPECT_NE(meldung.find("die Sicherungskopie " + (ordner / "M.~sml").string() + " kann nicht angelegt werden"),
              std::string::npos)
        << meldung;
    EXPECT_EQ(Inhalt(datei), "alt");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"Datei", "M.SML", "M.~sml"}));
}

TEST_F(Speichern, IntoAFolderWithoutWritePermission)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    const fs::path datei = ordner / "M.SML";
    Schreiben(datei, "alt");
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_NE(FehlerVon([&] { SpeichernNach(datei); }).find("Permission denied"), std::string::npos);
    fs::permissions(ordner, fs::perms::owner_all);
    EXPECT_EQ(Inhalt(datei), "alt");
    EXPECT_EQ(Dateien(), std::vector<std::string>{"M.SML"});
}

TEST_F(Speichern, LoadingAFileThatCannotBeRead)
{
    EXPECT_EQ(FehlerVon([&] { Laden((ordner / "fehlt.SML").string(), dokument, umgebung); }),
              "Die Datei " + (ordner / "fehlt.SML").string() + " kann nicht gelesen werden: No such file or directory");
    EXPECT_EQ(schaltung.Anzahl(), 0);
    EXPECT_EQ(FehlerVon([&] { Laden(ordner.string(), dokument, umgebung); }),
              "Die Datei " + ordner.string() + " kann nicht gelesen werden: Is a directory");

    Neu<TZeitblock>(schaltung, "Z1");
    SpeichernNach(ordner / "M.SML");
    TDokument d;
    TSchaltung& s = d.Schaltung();
    Laden((ordner / "M.SML").string(), d, umgebung);
    EXPECT_EQ(s.Anzahl(), 1);
}

} // namespace
