// Whole files in and out. Saving puts no previous file at risk: the text is written to a temporary
// file in the target's folder, and only a complete file takes the target's name, after the old one
// became its backup. The model file saves this way.

#include "persistence/Dateizugriff.h"
#include "persistence/Modelldatei.h"

#include "base/Dateipfade.h"
#include "base/Fehler.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

std::string Systemmeldung(int fehler) { return std::strerror(fehler); }

[[noreturn]] void Fehlgeschlagen(const std::string& datei, const std::string& grund)
{
    throw EFehler("Die Datei " + datei + " konnte nicht gespeichert werden: " + grund +
                  ". Die bisherige Fassung ist unverändert.");
}

// Creates a new file next to `datei` and returns its descriptor and name.
int TemporaereDatei(const std::string& datei, std::string& name)
{
    const std::string ordner = OrdnerVon(datei);
    const std::string stamm = (ordner.empty() ? std::string() : ordner + "/") + "." + DateinameVon(datei) + ".neu";
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = stamm + std::to_string(::getpid()) + "_" + std::to_string(versuch);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes everything, then flushes it to the disk; errno tells the failure.
bool AllesSchreiben(int fd, std::string_view text)
{
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

} // namespace

std::string Sicherungsname(const std::string& datei) { return MitEndung(datei, ".~sml"); }

void Speichern(const std::string& datei, const TDokument& dokument, const TModellUmgebung& umgebung)
{
    SicherSchreiben(datei, ModellText(dokument, umgebung, datei), Sicherungsname(datei));
}

void SicherSchreiben(const std::string& datei, std::string_view text, const std::string& sicherung)
{
    std::string temp;
    const int fd = TemporaereDatei(datei, temp);
    if (fd < 0) Fehlgeschlagen(datei, Systemmeldung(errno));
    const bool ok = AllesSchreiben(fd, text);
    const int schreibfehler = errno;
    const bool geschlossen = ::close(fd) == 0;
    if (!ok || !geschlossen) {
        const int fehler = ok ? errno : schreibfehler;
        ::unlink(temp.c_str());
        Fehlgeschlagen(datei, Systemmeldung(fehler));
    }

    // The old file becomes the backup; without a backup the old file stays where it is.
    struct stat info {};
    const bool vorhanden = ::stat(datei.c_str(), &info) == 0;
    if (vorhanden && ::rename(datei.c_str(), sicherung.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(temp.c_str());
        Fehlgeschlagen(datei, "die Sicherungskopie " + sicherung + " kann nicht angelegt werden (" +
                                  Systemmeldung(fehler) + ")");
    }
    if (::rename(temp.c_str(), datei.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(temp.c_str());
        if (vorhanden) ::rename(sicherung.c_str(), datei.c_str());
        Fehlgeschlagen(datei, Systemmeldung(fehler));
    }
}

std::string DateiLesen(const std::string& datei)
{
    std::string inhalt;
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    int fehler = fd < 0 ? errno : 0;
    if (fd >= 0) {
        char puffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, puffer, sizeof puffer);
            if (n > 0) {
                inhalt.append(puffer, static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                if (n < 0) fehler = errno;
                break;
            }
        }
        ::close(fd);
    }
    if (fehler != 0) throw EFehler("Die Datei " + datei + " kann nicht gelesen werden: " + Systemmeldung(fehler));
    return inhalt;
}

} // namespace sim
