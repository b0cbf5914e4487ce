#include "base/Dateiersatz.h"

#include "base/Dateipfade.h"
#include "base/Fehler.h"
#include "base/Meldungstexte.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

// Pieces of this size are written one after the other (a killed save stops between two).
constexpr std::size_t Stueck = 16 * 1024;

void Melden(TErsatzschritt schritt, std::size_t geschrieben)
{
    if (Ersatzhaken) Ersatzhaken(schritt, geschrieben);
}

// Beyond a file size limit the system sends SIGXFSZ, which ends the process; ignored, the write
// fails with EFBIG, and the save reports it and leaves the old file.
void DateigroessenSignalAbschalten() { std::signal(SIGXFSZ, SIG_IGN); }

std::string ImOrdner(const std::string& ordner, const std::string& name) { return ordner.empty() ? name : ordner + "/" + name; }

// The file `datei` names, through symbolic links; `datei` itself when it is none or does not exist.
std::string LinkAufloesen(const std::string& datei, int& fehler)
{
    std::string pfad = datei;
    for (int schritt = 0; schritt < 40; ++schritt) {
        struct stat info {};
        if (::lstat(pfad.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return pfad;
        std::string ziel(4096, '\0');
        const ssize_t n = ::readlink(pfad.c_str(), ziel.data(), ziel.size());
        if (n < 0 || static_cast<std::size_t>(n) >= ziel.size()) {
            fehler = n < 0 ? errno : ENAMETOOLONG;
            return {};
        }
        ziel.resize(static_cast<std::size_t>(n));
        pfad = ziel.front() == '/' ? ziel : ImOrdner(OrdnerVon(pfad), ziel);
    }
    fehler = ELOOP;
    return {};
}

// Temporary names: "." + the name they stand in for + ".neu" + process id + "_" + counter.
std::string TempPraefix(const std::string& datei) { return "." + DateinameVon(datei) + ".neu"; }

// Creates a new file next to `datei`; its descriptor (or -1 with errno) and name.
int TemporaereDatei(const std::string& datei, std::string& name, mode_t modus)
{
    const std::string stamm = ImOrdner(OrdnerVon(datei), TempPraefix(datei)) + std::to_string(::getpid()) + "_";
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = stamm + std::to_string(versuch);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Removes temporary files for `datei` that a process left behind which no longer runs.
void AlteTempsEntfernen(const std::string& datei)
{
    const std::string ordner = OrdnerVon(datei);
    const std::string praefix = TempPraefix(datei);
    DIR* verzeichnis = ::opendir(ordner.empty() ? "." : ordner.c_str());
    if (!verzeichnis) return;
    while (const dirent* eintrag = ::readdir(verzeichnis)) {
        const std::string_view name = eintrag->d_name;
        if (!name.starts_with(praefix)) continue;
        // The rest is "pid_n": both numbers.
        const std::string_view rest = name.substr(praefix.size());
        const std::size_t strich = rest.find('_');
        pid_t pid = 0;
        unsigned n = 0;
        if (strich == std::string_view::npos ||
            std::from_chars(rest.data(), rest.data() + strich, pid) != std::from_chars_result{rest.data() + strich, std::errc{}} ||
            std::from_chars(rest.data() + strich + 1, rest.data() + rest.size(), n) !=
                std::from_chars_result{rest.data() + rest.size(), std::errc{}})
            continue;
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(ImOrdner(ordner, std::string(name)).c_str());
    }
    ::closedir(verzeichnis);
}

// Writes everything; false with errno on failure. Tells the hook after every piece.
bool AllesSchreiben(int fd, std::string_view text, std::size_t& geschrieben)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), std::min(text.size(), Stueck));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
        geschrieben += static_cast<std::size_t>(n);
        Melden(TErsatzschritt::Geschrieben, geschrieben);
    }
    return true;
}

bool Kopieren(const std::string& von, int nach)
{
    const int fd = ::open(von.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char puffer[65536];
    std::size_t egal = 0;
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!AllesSchreiben(nach, std::string_view(puffer, static_cast<std::size_t>(n)), egal)) {
            ok = false;
            break;
        }
    }
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
    return ok && ::fsync(nach) == 0;
}

void OrdnerSichern(const std::string& datei)
{
    const std::string ordner = OrdnerVon(datei);
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

int SicherungAnlegen(const std::string& ziel, const std::string& sicherung)
{
    AlteTempsEntfernen(sicherung);
    const std::string stamm = ImOrdner(OrdnerVon(sicherung), TempPraefix(sicherung)) + std::to_string(::getpid()) + "_";
    std::string temp;
    bool verlinkt = false;
    for (int versuch = 0; versuch < 100 && !verlinkt; ++versuch) {
        temp = stamm + std::to_string(versuch);
        if (::link(ziel.c_str(), temp.c_str()) == 0) verlinkt = true;
        else if (errno != EEXIST) break;
    }
    if (!verlinkt) {
        if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS) return errno;
        const int fd = TemporaereDatei(sicherung, temp, 0600);
        if (fd < 0) return errno;
        struct stat info {};
        if (::stat(ziel.c_str(), &info) == 0) ::fchmod(fd, info.st_mode & 07777);
        const bool ok = Kopieren(ziel, fd);
        const int fehler = errno;
        if (::close(fd) != 0 || !ok) {
            const int grund = ok ? errno : fehler;
            ::unlink(temp.c_str());
            return grund;
        }
    }
    const int fehler = ::rename(temp.c_str(), sicherung.c_str()) == 0 ? 0 : errno;
    // Also after success: a rename onto another name of the same file (a backup that is a link to
    // the target already, left by a killed save) keeps both names.
    ::unlink(temp.c_str());
    return fehler;
}

TErsatzdatei::TErsatzdatei(const std::string& datei) : datei_(datei)
{
    DateigroessenSignalAbschalten();
    int fehler = 0;
    ziel_ = LinkAufloesen(datei, fehler);
    if (ziel_.empty()) Fehlgeschlagen(Systemmeldung(fehler));
    AlteTempsEntfernen(ziel_);
    struct stat info {};
    const bool vorhanden = ::stat(ziel_.c_str(), &info) == 0;
    fd_ = TemporaereDatei(ziel_, temp_, 0666);
    if (fd_ < 0) Fehlgeschlagen(Systemmeldung(errno));
    // The new file is what the old one was to its readers.
    if (vorhanden) ::fchmod(fd_, info.st_mode & 07777);
    Melden(TErsatzschritt::Angelegt, 0);
}

TErsatzdatei::~TErsatzdatei()
{
    if (fd_ >= 0) ::close(fd_);
    if (!uebernommen_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void TErsatzdatei::Fehlgeschlagen(const std::string& grund)
{
    throw EFehler("Die Datei " + datei_ + " konnte nicht gespeichert werden: " + grund +
                  ". Die bisherige Fassung ist unverändert.");
}

void TErsatzdatei::Schreiben(std::string_view text)
{
    std::size_t geschrieben = 0;
    if (!AllesSchreiben(fd_, text, geschrieben)) Fehlgeschlagen(Systemmeldung(errno));
}

void TErsatzdatei::Uebernehmen(const std::string& sicherung)
{
    const bool ok = ::fsync(fd_) == 0;
    const int fehler = errno;
    const bool zu = ::close(fd_) == 0;
    fd_ = -1;
    if (!ok || !zu) Fehlgeschlagen(Systemmeldung(ok ? errno : fehler));

    struct stat info {};
    if (!sicherung.empty() && ::stat(ziel_.c_str(), &info) == 0) {
        if (const int f = SicherungAnlegen(ziel_, sicherung); f != 0)
            Fehlgeschlagen("die Sicherungskopie " + sicherung + " kann nicht angelegt werden (" + Systemmeldung(f) + ")");
        Melden(TErsatzschritt::Gesichert, 0);
    }
    if (::rename(temp_.c_str(), ziel_.c_str()) != 0) Fehlgeschlagen(Systemmeldung(errno));
    uebernommen_ = true;
    OrdnerSichern(ziel_);
    Melden(TErsatzschritt::Ersetzt, 0);
}

void SicherSchreiben(const std::string& datei, std::string_view text, const std::string& sicherung)
{
    TErsatzdatei neu(datei);
    neu.Schreiben(text);
    neu.Uebernehmen(sicherung);
}

std::string DateiLesen(const std::string& datei, std::size_t hoechstens)
{
    const auto fehlschlag = [&](const std::string& grund) {
        return EFehler("Die Datei " + datei + " kann nicht gelesen werden: " + grund);
    };
    // Not blocking: opening a FIFO must not wait for a writer (it is refused below).
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw fehlschlag(Systemmeldung(errno));
    struct TZu {
        int fd;
        ~TZu() { ::close(fd); }
    } zu{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw fehlschlag(Systemmeldung(errno));
    if (S_ISDIR(info.st_mode)) throw fehlschlag(Systemmeldung(EISDIR));
    if (!S_ISREG(info.st_mode)) throw fehlschlag("keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)");
    const auto zuGross = [&] {
        return fehlschlag("sie ist größer als " + std::to_string(hoechstens >> 20) + " MB");
    };
    if (static_cast<std::size_t>(info.st_size) > hoechstens) throw zuGross();
    std::string inhalt;
    inhalt.reserve(static_cast<std::size_t>(info.st_size));
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n > 0) {
            if (inhalt.size() + static_cast<std::size_t>(n) > hoechstens) throw zuGross();
            inhalt.append(puffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0) {
            throw fehlschlag(Systemmeldung(errno));
        } else {
            return inhalt;
        }
    }
}

} // namespace sim
