#include "base/Kindprozess.h"

#include "base/Adresspruefung.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sim {

namespace {

using Uhr = std::chrono::steady_clock;

// The child's environment: the parent's. Under AddressSanitizer, whose shadow memory rules out an
// address-space limit, its allocator enforces the memory limit instead, and leaks of the library
// are no failure of the reading.
std::vector<std::string> Umgebung([[maybe_unused]] const TKindgrenzen& grenzen)
{
    std::vector<std::string> umgebung;
    for (char** e = environ; e && *e; ++e) umgebung.emplace_back(*e);
#ifdef SIM_ADRESSPRUEFUNG
    std::string optionen = "ASAN_OPTIONS=";
    for (auto i = umgebung.begin(); i != umgebung.end(); ++i)
        if (i->rfind("ASAN_OPTIONS=", 0) == 0) {
            optionen = *i + ":";
            umgebung.erase(i);
            break;
        }
    const std::string mb = std::to_string(std::max<std::size_t>(grenzen.Speicher >> 20, 1));
    umgebung.push_back(optionen + "detect_leaks=0:allocator_may_return_null=1:malloc_limit_mb=" + mb + ":hard_rss_limit_mb=" + mb);
#endif
    return umgebung;
}

std::vector<char*> Zeiger(std::vector<std::string>& texte)
{
    std::vector<char*> zeiger;
    for (std::string& t : texte) zeiger.push_back(t.data());
    zeiger.push_back(nullptr);
    return zeiger;
}

void Grenze(int art, rlim_t wert, rlim_t hart)
{
    const rlimit grenze{wert, hart};
    ::setrlimit(art, &grenze);
}

// In the child between fork and exec: only calls that are safe after a fork of a process with
// threads (no allocation, no locks).
[[noreturn]] void KindStarten(const char* programm, char* const* argv, char* const* envp, int ausgabe, int leer,
                              pid_t eltern, const TKindgrenzen& grenzen)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != eltern) ::_exit(127); // the parent ended before the signal was asked for
    ::dup2(leer, 0);
    ::dup2(ausgabe, 1);
    ::dup2(leer, 2);
    ::syscall(SYS_close_range, 3u, ~0u, 0u);
    // Dispositions the parent set (an ignored SIGXFSZ, the runner's SIGINT) are not the child's.
    for (int signal : {SIGXFSZ, SIGPIPE, SIGINT, SIGTERM, SIGXCPU, SIGSEGV, SIGABRT}) ::signal(signal, SIG_DFL);
    sigset_t alle;
    sigemptyset(&alle);
    ::sigprocmask(SIG_SETMASK, &alle, nullptr);
#ifndef SIM_ADRESSPRUEFUNG
    Grenze(RLIMIT_AS, grenzen.Speicher, grenzen.Speicher);
#endif
    // SIGXCPU at the soft limit tells a timeout from a crash (SIGKILL would come at the hard one).
    const auto cpu = static_cast<rlim_t>(std::ceil(grenzen.Sekunden)) + 1;
    Grenze(RLIMIT_CPU, cpu, cpu + 1);
    Grenze(RLIMIT_FSIZE, 0, 0); // a reader writes no files
    Grenze(RLIMIT_CORE, 0, 0);
    ::execve(programm, argv, envp);
    ::_exit(127);
}

} // namespace

TKindergebnis KindprozessAusfuehren(const std::string& programm, const std::vector<std::string>& argumente,
                                    const TKindgrenzen& grenzen)
{
    TKindergebnis ergebnis;
    // Everything the child needs is prepared before the fork.
    std::vector<std::string> argv = {programm};
    argv.insert(argv.end(), argumente.begin(), argumente.end());
    std::vector<std::string> envp = Umgebung(grenzen);
    const std::vector<char*> argvZeiger = Zeiger(argv), envpZeiger = Zeiger(envp);
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0) return ergebnis;
    const int leer = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const Uhr::time_point ende = Uhr::now() + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(grenzen.Sekunden));

    const pid_t eltern = ::getpid();
    const pid_t kind = ::fork();
    if (kind == 0) KindStarten(programm.c_str(), argvZeiger.data(), envpZeiger.data(), rohr[1], leer, eltern, grenzen);
    ::close(rohr[1]);
    if (leer >= 0) ::close(leer);
    if (kind < 0) {
        ::close(rohr[0]);
        return ergebnis;
    }

    bool getoetet = false;
    auto toeten = [&](TKindende grund) {
        ::kill(kind, SIGKILL);
        ergebnis.Ende = grund;
        getoetet = true;
    };
    auto rest = [&] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count();
        return static_cast<int>(std::clamp<long long>(ms, 0, 1000));
    };
    char puffer[65536];
    for (bool offen = true; offen && !getoetet;) {
        if (Uhr::now() >= ende) {
            toeten(TKindende::Zeitueberschritten);
            break;
        }
        pollfd warten{rohr[0], POLLIN, 0};
        const int bereit = ::poll(&warten, 1, rest());
        if (bereit < 0 && errno != EINTR) break;
        if (bereit <= 0) continue;
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            break;
        }
        if (n == 0) {
            offen = false;
        } else if (ergebnis.Ausgabe.size() + static_cast<std::size_t>(n) > grenzen.Ausgabe) {
            toeten(TKindende::AusgabeZuGross);
        } else {
            ergebnis.Ausgabe.append(puffer, static_cast<std::size_t>(n));
        }
    }
    ::close(rohr[0]);

    // The output is closed; the child may still run (it closed its output and hangs).
    int status = 0;
    for (;;) {
        const pid_t fertig = ::waitpid(kind, &status, getoetet ? 0 : WNOHANG);
        if (fertig == kind) break;
        if (fertig < 0 && errno != EINTR) return ergebnis;
        if (fertig == 0) {
            if (Uhr::now() >= ende) toeten(TKindende::Zeitueberschritten);
            else ::usleep(2000);
        }
    }
    if (getoetet) {
        ergebnis.Ausgabe.clear();
    } else if (WIFEXITED(status)) {
        ergebnis.Status = WEXITSTATUS(status);
        ergebnis.Ende = ergebnis.Status == 0 ? TKindende::Fertig : ergebnis.Status == 127 ? TKindende::NichtGestartet : TKindende::Fehlerstatus;
    } else if (WIFSIGNALED(status)) {
        ergebnis.Status = WTERMSIG(status);
        ergebnis.Ende = ergebnis.Status == SIGXCPU ? TKindende::Zeitueberschritten : TKindende::Abgestuerzt;
    }
    return ergebnis;
}

} // namespace sim
