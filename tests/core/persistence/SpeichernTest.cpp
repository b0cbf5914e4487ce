// Saving to disk: the backup of the previous file, and failures that leave it intact.

#include "Dateibloecke.h"

#include "base/Dateiersatz.h"
#include "persistence/Modelldatei.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dateibloecke;
using sim::TErsatzschritt;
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
    EXPECT_EQ(meldung, "Die Datei " + datei.string() + " konnte nicht gespeichert werden: Die Datei ist zu groß. "
                                                       "Die bisherige Fassung ist unverändert.");
    EXPECT_EQ(Inhalt(datei), "alt");
    EXPECT_EQ(Dateien(), std::vector<std::string>{"Gross.SML"});
}

TEST_F(Speichern, FailuresThatHitRootToo)
{
    // The target's folder is a file.
    Schreiben(ordner / "Datei", "x");
    EXPECT_NE(FehlerVon([&] { SpeichernNach(ordner / "Datei" / "M.SML"); }).find("konnte nicht gespeichert werden: Ist kein Verzeichnis"),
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
    EXPECT_NE(FehlerVon([&] { SpeichernNach(datei); }).find("Keine Berechtigung"), std::string::npos);
    fs::permissions(ordner, fs::perms::owner_all);
    EXPECT_EQ(Inhalt(datei), "alt");
    EXPECT_EQ(Dateien(), std::vector<std::string>{"M.SML"});
}

TEST_F(Speichern, LoadingAFileThatCannotBeRead)
{
    EXPECT_EQ(FehlerVon([&] { Laden((ordner / "fehlt.SML").string(), dokument, umgebung); }),
              "Die Datei " + (ordner / "fehlt.SML").string() + " kann nicht gelesen werden: Datei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(schaltung.Anzahl(), 0);
    EXPECT_EQ(FehlerVon([&] { Laden(ordner.string(), dokument, umgebung); }),
              "Die Datei " + ordner.string() + " kann nicht gelesen werden: Ist ein Verzeichnis");

    Neu<TZeitblock>(schaltung, "Z1");
    SpeichernNach(ordner / "M.SML");
    TDokument d;
    TSchaltung& s = d.Schaltung();
    Laden((ordner / "M.SML").string(), d, umgebung);
    EXPECT_EQ(s.Anzahl(), 1);
}

// Runs `aufgabe` in a child process; how it ended (waitpid's status).
template <class F> int ImKind(F&& aufgabe)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        aufgabe();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return status;
}

// Saves a file in a child process that kills itself at a step of the save; how it ended.
int GetoetetesSpeichern(const fs::path& datei, const fs::path& text, TErsatzschritt schritt, std::size_t bytes)
{
    const std::string argumente[] = {SPEICHER_KIND, datei.string(), fs::path(datei).replace_extension(".~sml").string(), text.string(),
                                     std::to_string(static_cast<int>(schritt)), std::to_string(bytes)};
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t kind = 0;
    if (::posix_spawn(&kind, SPEICHER_KIND, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    ::waitpid(kind, &status, 0);
    return status;
}

TEST_F(Speichern, KilledSavesNeverLoseTheModelsName)
{
    // The model, then texts of different sizes as the children save them: more than one written
    // piece each.
    const fs::path datei = ordner / "M.SML";
    SpeichernNach(datei);
    fs::create_directories(ordner / "fassungen");
    std::set<std::string> vollstaendig = {Text()};
    std::vector<std::string> fassungen;
    for (int n = 0; n < 3; ++n) {
        std::string text;
        while (text.size() < 40000 + 10000 * static_cast<std::size_t>(n)) text += "  <Fassung Nr=\"" + std::to_string(n) + "\">" + std::to_string(text.size()) + "\r\n";
        fassungen.push_back(text);
        vollstaendig.insert(text);
        Schreiben(ordner / "fassungen" / std::to_string(n), text);
    }

    std::mt19937 zufall(20240101);
    const TErsatzschritt schritte[] = {TErsatzschritt::Angelegt, TErsatzschritt::Geschrieben, TErsatzschritt::Gesichert,
                                       TErsatzschritt::Ersetzt};
    int getoetet = 0;
    for (int runde = 0; runde < 200; ++runde) {
        const std::size_t fassung = zufall() % fassungen.size();
        const TErsatzschritt schritt = schritte[zufall() % 4];
        const std::size_t bytes = schritt == TErsatzschritt::Geschrieben ? zufall() % fassungen[fassung].size() : 0;
        const int status = GetoetetesSpeichern(datei, ordner / "fassungen" / std::to_string(fassung), schritt, bytes);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "runde " << runde;
        getoetet += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // At every instant the name holds a complete model, and so does its backup.
        ASSERT_TRUE(vollstaendig.count(Inhalt(datei))) << "runde " << runde;
        if (fs::exists(ordner / "M.~sml")) {
            ASSERT_TRUE(vollstaendig.count(Inhalt(ordner / "M.~sml"))) << "runde " << runde;
        }
    }
    EXPECT_EQ(getoetet, 200);

    // The next save removes what the killed ones left.
    SpeichernNach(datei);
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"M.SML", "M.~sml", "fassungen"}));
}

TEST_F(Speichern, KeepsTheFilesModeAndSavesThroughASymbolicLink)
{
    const fs::path datei = ordner / "Privat.SML";
    Schreiben(datei, "alt");
    ::chmod(datei.c_str(), 0600);
    SpeichernNach(datei);
    EXPECT_EQ(fs::status(datei).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(ordner / "Privat.~sml").permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);

    fs::create_directories(ordner / "echt");
    Schreiben(ordner / "echt" / "M.SML", "alt");
    fs::create_symlink("echt/M.SML", ordner / "L.SML");
    SpeichernNach(ordner / "L.SML");
    EXPECT_TRUE(fs::is_symlink(ordner / "L.SML"));
    EXPECT_EQ(Inhalt(ordner / "echt" / "M.SML"), Text());
    EXPECT_EQ(Inhalt(ordner / "L.~sml"), "alt");
}

TEST_F(Speichern, AFileSizeLimitGivesAMessageInsteadOfEndingTheProgram)
{
    // Without the program's own precaution the limit's signal ends the process.
    const fs::path datei = ordner / "Gross.SML";
    Schreiben(datei, "alt");
    for (int i = 0; i < 200; ++i) Neu<TWert>(schaltung, "W" + std::to_string(i), "1");
    const int status = ImKind([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit klein{1000, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &klein);
        const std::string meldung = FehlerVon([&] { SpeichernNach(datei); });
        ::_exit(meldung.find("konnte nicht gespeichert werden: Die Datei ist zu groß.") != std::string::npos ? 0 : 1);
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Inhalt(datei), "alt");
    EXPECT_EQ(Dateien(), std::vector<std::string>{"Gross.SML"});
}

TEST_F(Speichern, OnlyRegularFilesOfBoundedSizeAreOpenedAsModels)
{
    const fs::path fifo = ordner / "Rohr.SML";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path riesig = ordner / "Riesig.SML";
    Schreiben(riesig, "");
    fs::resize_file(riesig, MaxModellgroesse + 1);
    const struct {
        std::string datei, grund;
    } faelle[] = {
        {"/dev/zero", "keine gewöhnliche Datei"}, // read until memory runs out
        {fifo.string(), "keine gewöhnliche Datei"}, // waits for a writer forever
        {riesig.string(), "sie ist größer als 64 MB"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(FehlerVon([&] { Laden(f.datei, dokument, umgebung); }),
                  "Die Datei " + f.datei + " kann nicht gelesen werden: " + (f.grund == "keine gewöhnliche Datei"
                                                                                   ? f.grund + " (ein Gerät, eine Pipe oder ein Socket)"
                                                                                   : f.grund));
    }
}

} // namespace
