// The child process under limits: every way a child can end is told apart, and none of them
// keeps the parent waiting beyond the time limit.

#include "base/Adresspruefung.h"
#include "base/Kindprozess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

using sim::TKindende;

sim::TKindergebnis Shell(const std::string& befehl, const sim::TKindgrenzen& grenzen = {})
{
    return sim::KindprozessAusfuehren("/bin/sh", {"-c", befehl}, grenzen);
}

TEST(Kindprozess, EndsAreToldApart)
{
    sim::TKindgrenzen kurz;
    kurz.Sekunden = 0.3;
    sim::TKindgrenzen wenigAusgabe;
    wenigAusgabe.Ausgabe = 1 << 20;
    const struct {
        std::string befehl;
        sim::TKindgrenzen grenzen;
        TKindende ende;
        int status;
        std::string ausgabe;
    } faelle[] = {
        {"printf 'a\\0b'", {}, TKindende::Fertig, 0, std::string("a\0b", 3)},
        {"cat", {}, TKindende::Fertig, 0, ""}, // its input is empty, not the parent's terminal
        {"echo teilweise; exit 5", {}, TKindende::Fehlerstatus, 5, "teilweise\n"},
        {"kill -SEGV $$", {}, TKindende::Abgestuerzt, SIGSEGV, ""},
        {"while :; do :; done", kurz, TKindende::Zeitueberschritten, 0, ""},
        {"echo vorher; sleep 30", kurz, TKindende::Zeitueberschritten, 0, ""},
        {"exec >&-; sleep 30", kurz, TKindende::Zeitueberschritten, 0, ""}, // output closed, still running
        {"head -c 2000000 /dev/zero", wenigAusgabe, TKindende::AusgabeZuGross, 0, ""},
        {"echo >&2 nicht zu sehen", {}, TKindende::Fertig, 0, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        const sim::TKindergebnis e = Shell(f.befehl, f.grenzen);
        EXPECT_EQ(e.Ende, f.ende);
        EXPECT_EQ(e.Status, f.status);
        EXPECT_EQ(e.Ausgabe, f.ausgabe);
    }
    EXPECT_EQ(sim::KindprozessAusfuehren("/gibt/es/nicht", {}, {}).Ende, TKindende::NichtGestartet);
}

TEST(Kindprozess, TheChildWritesNoFiles)
{
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("sim_kind_" + std::to_string(::getpid()));
    const sim::TKindergebnis schreiben = Shell("echo x > " + datei.string());
    EXPECT_EQ(schreiben.Ende, TKindende::Abgestuerzt);
    EXPECT_EQ(schreiben.Status, SIGXFSZ);
    EXPECT_EQ(std::filesystem::file_size(datei), 0u);
    std::filesystem::remove(datei);
}

TEST(Kindprozess, TheChildGetsNoMoreMemoryThanAllowed)
{
#ifdef SIM_ADRESSPRUEFUNG
    GTEST_SKIP() << "under AddressSanitizer only children built with it have a memory limit";
#else
    sim::TKindgrenzen wenigSpeicher;
    wenigSpeicher.Speicher = 64 << 20;
    const sim::TKindergebnis gross = Shell("x=$(head -c 100000000 /dev/zero | tr '\\0' a); echo fertig", wenigSpeicher);
    EXPECT_NE(gross.Ende, TKindende::Fertig);
    EXPECT_EQ(Shell("x=$(head -c 100000 /dev/zero | tr '\\0' a); echo fertig", wenigSpeicher).Ausgabe, "fertig\n");
#endif
}

TEST(Kindprozess, TheParentsSignalDispositionsAreNotInherited)
{
    // The program ignores SIGXFSZ for its own saves; a child that writes too much still stops.
    auto* vorher = std::signal(SIGXFSZ, SIG_IGN);
    const sim::TKindergebnis e = Shell("kill -XFSZ $$");
    std::signal(SIGXFSZ, vorher);
    EXPECT_EQ(e.Ende, TKindende::Abgestuerzt);
    EXPECT_EQ(e.Status, SIGXFSZ);
}

} // namespace
