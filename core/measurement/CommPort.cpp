#include "measurement/CommPort.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Umwandlung.h"
#include "measurement/Portliste.h"
#include "model/Eigenschaften.h"
#include "model/Gespeichert.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace sim {

namespace {

constexpr std::size_t MaxBytes = 255;
constexpr std::int64_t Wartegrenze = 1000; // ms an overlapped transfer is waited for

std::string Systemmeldung(int fehlernummer) { return std::strerror(fehlernummer); }

struct TBaudKonstante {
    int Rate;
    speed_t Wert;
};

constexpr TBaudKonstante BaudKonstanten[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

// The device-control record as termios settings in raw mode; false (errno EINVAL) for a value the
// line cannot take.
bool LeitungEinstellen(termios& t, const TDCB& dcb)
{
    ::cfmakeraw(&t);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_iflag &= ~static_cast<tcflag_t>(INPCK | IXON | IXOFF | IXANY);
    switch (dcb.ByteSize) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    case 8: t.c_cflag |= CS8; break;
    default: errno = EINVAL; return false;
    }
    switch (dcb.Parity) {
    case 0: break;
    case 1: t.c_cflag |= PARENB | PARODD; break;
    case 2: t.c_cflag |= PARENB; break;
    case 3: t.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case 4: t.c_cflag |= PARENB | CMSPAR; break;
    default: errno = EINVAL; return false;
    }
    switch (dcb.StopBits) {
    case 0: break;
    case 1: // one and a half: the nearest a Linux line has
    case 2: t.c_cflag |= CSTOPB; break;
    default: errno = EINVAL; return false;
    }
    const auto* konstante = std::find_if(std::begin(BaudKonstanten), std::end(BaudKonstanten),
                                         [&](const TBaudKonstante& k) { return k.Rate == dcb.BaudRate; });
    if (konstante == std::end(BaudKonstanten)) {
        errno = EINVAL;
        return false;
    }
    ::cfsetispeed(&t, konstante->Wert);
    ::cfsetospeed(&t, konstante->Wert);
    if (dcb.Flags & 0x2u) t.c_iflag |= INPCK;
    if ((dcb.Flags & 0x4u) || ((dcb.Flags >> 12) & 0x3u) == 2) t.c_cflag |= CRTSCTS;
    if (dcb.Flags & 0x100u) t.c_iflag |= IXON;
    if (dcb.Flags & 0x200u) t.c_iflag |= IXOFF;
    t.c_cc[VSTART] = static_cast<cc_t>(dcb.XonChar);
    t.c_cc[VSTOP] = static_cast<cc_t>(dcb.XoffChar);
    // Reads never block in the kernel: poll() keeps the time.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return true;
}

// Sets or clears one modem line; false when the port has no modem lines.
bool Modemleitung(int handle, int leitung, bool loeschen)
{
    if (::ioctl(handle, loeschen ? TIOCMBIC : TIOCMBIS, &leitung) == 0) return true;
    return errno != ENOTTY && errno != EINVAL;
}

const std::vector<std::pair<std::string, int>>& ParitaetsPaare()
{
    static const std::vector<std::pair<std::string, int>> paare{
        {"no parity", 0}, {"odd parity", 1}, {"even parity", 2}, {"mark parity", 3}, {"space parity", 4}};
    return paare;
}

const std::vector<std::pair<std::string, int>>& StopbitPaare()
{
    static const std::vector<std::pair<std::string, int>> paare{
        {"1 StopBit", 0}, {"1.5 StopBits", 1}, {"2 StopBits", 2}};
    return paare;
}

std::vector<std::string> Texte(const std::vector<std::pair<std::string, int>>& paare)
{
    std::vector<std::string> texte;
    for (const auto& paar : paare) texte.push_back(paar.first);
    return texte;
}

std::string AlsText(const std::vector<std::pair<std::string, int>>& paare, int wert)
{
    for (const auto& paar : paare)
        if (paar.second == wert) return paar.first;
    return std::to_string(wert);
}

int AusText(const std::vector<std::pair<std::string, int>>& paare, const std::string& text)
{
    for (const auto& paar : paare)
        if (paar.first == text) return paar.second;
    return StrAlsGanzzahl(text);
}

std::string ZeichenText(unsigned char c) { return "#" + std::to_string(c); }

unsigned char ZeichenAusText(const std::string& text)
{
    const std::int32_t code = StrAlsGanzzahl(text.empty() || text[0] != '#' ? text : text.substr(1));
    if (code < 0 || code > 255) throw EFehler("'" + text + "' ist kein gültiger Integerwert");
    return static_cast<unsigned char>(code);
}

// The settings as (key, stored text) in the order of the properties window and the model file.
// `beschriftet`: parity and stop bits as labels (window) or numbers (file).
std::vector<std::pair<std::string, std::string>> Einstellungen(const TCommPort& port, bool beschriftet)
{
    const TDCB& d = port.DCB;
    const TTimeouts& t = port.Timeouts;
    return {
        {"baudrate", std::to_string(d.BaudRate)},
        {"parity", beschriftet ? ParitaetAlsText(d.Parity) : std::to_string(d.Parity)},
        {"bytesize", std::to_string(d.ByteSize)},
        {"stopbits", beschriftet ? StopbitsAlsText(d.StopBits) : std::to_string(d.StopBits)},
        {"xonLim", std::to_string(d.XonLim)},
        {"xoffLim", std::to_string(d.XoffLim)},
        {"xonChar", ZeichenText(d.XonChar)},
        {"xoffChar", ZeichenText(d.XoffChar)},
        {"errorChar", ZeichenText(d.ErrorChar)},
        {"eofChar", ZeichenText(d.EofChar)},
        {"evtChar", ZeichenText(d.EvtChar)},
        {"inQueue", std::to_string(port.InQueue)},
        {"outQueue", std::to_string(port.OutQueue)},
        {"clearDTR", BoolText(port.ClearDTR)},
        {"clearRTS", BoolText(port.ClearRTS)},
        {"readIntervalTimeout", std::to_string(static_cast<std::int32_t>(t.ReadIntervalTimeout))},
        {"readTotalTimeoutMultiplier", std::to_string(static_cast<std::int32_t>(t.ReadTotalTimeoutMultiplier))},
        {"readTotalTimeoutConstant", std::to_string(static_cast<std::int32_t>(t.ReadTotalTimeoutConstant))},
        {"writeTotalTimeoutMultiplier", std::to_string(static_cast<std::int32_t>(t.WriteTotalTimeoutMultiplier))},
        {"writeTotalTimeoutConstant", std::to_string(static_cast<std::int32_t>(t.WriteTotalTimeoutConstant))},
    };
}

// Applies one stored or shown setting.
void Einstellen(TCommPort& port, const std::string& schluessel, const std::string& text)
{
    TDCB& d = port.DCB;
    TTimeouts& t = port.Timeouts;
    auto zahl = [&] { return StrAlsGanzzahl(text); };
    auto dword = [&] { return static_cast<std::uint32_t>(StrAlsGanzzahl(text)); };
    if (schluessel == "baudrate") d.BaudRate = zahl();
    else if (schluessel == "parity") d.Parity = ParitaetAusText(text);
    else if (schluessel == "bytesize") d.ByteSize = zahl();
    else if (schluessel == "stopbits") d.StopBits = StopbitsAusText(text);
    else if (schluessel == "xonLim") d.XonLim = zahl();
    else if (schluessel == "xoffLim") d.XoffLim = zahl();
    else if (schluessel == "xonChar") d.XonChar = ZeichenAusText(text);
    else if (schluessel == "xoffChar") d.XoffChar = ZeichenAusText(text);
    else if (schluessel == "errorChar") d.ErrorChar = ZeichenAusText(text);
    else if (schluessel == "eofChar") d.EofChar = ZeichenAusText(text);
    else if (schluessel == "evtChar") d.EvtChar = ZeichenAusText(text);
    else if (schluessel == "inQueue") port.InQueue = zahl();
    else if (schluessel == "outQueue") port.OutQueue = zahl();
    else if (schluessel == "clearDTR") port.ClearDTR = LiesBool(text);
    else if (schluessel == "clearRTS") port.ClearRTS = LiesBool(text);
    else if (schluessel == "readIntervalTimeout") t.ReadIntervalTimeout = dword();
    else if (schluessel == "readTotalTimeoutMultiplier") t.ReadTotalTimeoutMultiplier = dword();
    else if (schluessel == "readTotalTimeoutConstant") t.ReadTotalTimeoutConstant = dword();
    else if (schluessel == "writeTotalTimeoutMultiplier") t.WriteTotalTimeoutMultiplier = dword();
    else if (schluessel == "writeTotalTimeoutConstant") t.WriteTotalTimeoutConstant = dword();
}

// A character device the kernel counts among its ttys. Asked before the open, because opening some
// other devices has effects of its own (a watchdog starts counting).
bool IstTtyGeraet(const struct stat& info)
{
    const unsigned haupt = major(info.st_rdev);
    if (haupt >= 136 && haupt <= 143) return true; // pseudo-terminal slaves have no sysfs entry
    std::error_code fehler;
    if (!std::filesystem::exists("/sys/dev/char", fehler)) return true; // no sysfs: the open must tell
    const std::string eintrag = "/sys/dev/char/" + std::to_string(haupt) + ":" + std::to_string(minor(info.st_rdev));
    const auto ziel = std::filesystem::read_symlink(eintrag + "/subsystem", fehler);
    return !fehler && ziel.filename() == "tty";
}

bool IstTerminal(int handle)
{
    struct stat info {};
    termios t{};
    return ::fstat(handle, &info) == 0 && S_ISCHR(info.st_mode) && ::tcgetattr(handle, &t) == 0;
}

std::map<std::string, std::unique_ptr<TCommPort>>& Tabelle()
{
    static std::map<std::string, std::unique_ptr<TCommPort>> tabelle;
    return tabelle;
}

} // namespace

const std::vector<std::string>& Baudraten()
{
    static const std::vector<std::string> raten{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
    return raten;
}
const std::vector<std::string>& ParitaetsTexte()
{
    static const std::vector<std::string> texte = Texte(ParitaetsPaare());
    return texte;
}
const std::vector<std::string>& StopbitTexte()
{
    static const std::vector<std::string> texte = Texte(StopbitPaare());
    return texte;
}
std::string ParitaetAlsText(int paritaet) { return AlsText(ParitaetsPaare(), paritaet); }
int ParitaetAusText(const std::string& text) { return AusText(ParitaetsPaare(), text); }
std::string StopbitsAlsText(int stopbits) { return AlsText(StopbitPaare(), stopbits); }
int StopbitsAusText(const std::string& text) { return AusText(StopbitPaare(), text); }

// ------------------------------------------------------------------------------------------------

std::int64_t TPortZeit::Jetzt()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int TPortZeit::Warten(pollfd& p, int ms) { return ::poll(&p, 1, ms); }

TPortZeit& SystemPortZeit()
{
    static TPortZeit zeit;
    return zeit;
}

TCommPort::TCommPort(std::string name) : CommName(std::move(name)) {}

TCommPort::~TCommPort() { PortSchliessen(); }

void TCommPort::PortOeffnen()
{
    if (handle_ >= 0) return;
    const std::string pfad = GeraetePfad(CommName);
    const EFehler fehler(CommName + " kann nicht geöffnet werden");
    // Only a character device is opened at all: a typed path to a file or a pipe stays untouched.
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0 || !S_ISCHR(info.st_mode) || !IstTtyGeraet(info)) throw fehler;
    const int handle = ::open(pfad.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) throw fehler;
    if (!IstTerminal(handle) || ::flock(handle, LOCK_EX | LOCK_NB) != 0 || ::ioctl(handle, TIOCEXCL) != 0) {
        ::close(handle);
        throw fehler;
    }
    handle_ = handle;
    pfad_ = pfad;
}

void TCommPort::PortSchliessen()
{
    if (handle_ < 0) return;
    ::ioctl(handle_, TIOCNXCL);
    ::close(handle_);
    handle_ = -1;
    pfad_.clear();
}

void TCommPort::Uebertragen()
{
    PortOeffnen();
    // The driver queues and the timeout record have no termios counterpart: queues are the
    // kernel's, timeouts are kept by Lesen and Schreiben.
    termios t{};
    if (::tcgetattr(handle_, &t) != 0 || !LeitungEinstellen(t, DCB) || ::tcsetattr(handle_, TCSANOW, &t) != 0) {
        const int fehlernummer = errno;
        PortSchliessen();
        throw EFehler("Einstellungen für " + CommName + " konnten nicht übertragen werden" + "\n" + "\r" +
                      Systemmeldung(fehlernummer));
    }
    modemleitungen_ = Modemleitung(handle_, TIOCM_DTR, ClearDTR);
    modemleitungen_ = Modemleitung(handle_, TIOCM_RTS, ClearRTS) && modemleitungen_;
    ::tcflush(handle_, TCIOFLUSH);
}

void TCommPort::LeseFehler(int fehlernummer)
{
    PortSchliessen();
    throw EFehler("Fehler beim Lesen von " + CommName + ": " + Systemmeldung(fehlernummer));
}

void TCommPort::SchreibFehler(const std::string& text, int fehlernummer)
{
    PortSchliessen();
    throw EFehler("Fehler beim Schreiben von \"" + text + "\" auf " + CommName + ": " + Systemmeldung(fehlernummer));
}

std::string TCommPort::Lesen()
{
    if (handle_ < 0) LeseFehler(EBADF);
    const TTimeouts& t = Timeouts;
    constexpr std::uint32_t Unendlich = 0xFFFFFFFFu;
    // Interval "infinite" with no total limit: return at once with what is there.
    const bool sofort = t.ReadIntervalTimeout == Unendlich && t.ReadTotalTimeoutMultiplier == 0 &&
                        t.ReadTotalTimeoutConstant == 0;
    // Interval and multiplier "infinite" with a constant: return with the first bytes that come,
    // or empty once the constant has passed.
    const bool ersteBytes = t.ReadIntervalTimeout == Unendlich && t.ReadTotalTimeoutMultiplier == Unendlich &&
                            t.ReadTotalTimeoutConstant > 0 && t.ReadTotalTimeoutConstant < Unendlich;
    const std::int64_t gesamt = ersteBytes ? static_cast<std::int64_t>(t.ReadTotalTimeoutConstant)
                                           : static_cast<std::int64_t>(t.ReadTotalTimeoutMultiplier) * MaxBytes +
                                                 static_cast<std::int64_t>(t.ReadTotalTimeoutConstant);
    const bool intervall = t.ReadIntervalTimeout > 0 && !sofort && !ersteBytes;
    const std::int64_t beginn = zeit_->Jetzt();
    std::int64_t letztesByte = beginn;
    std::string daten;
    for (;;) {
        const std::int64_t jetzt = zeit_->Jetzt();
        if (sofort && jetzt > beginn) return daten;
        if (gesamt > 0 && jetzt - beginn >= gesamt) return daten;
        if (!daten.empty() && intervall && jetzt - letztesByte >= t.ReadIntervalTimeout) return daten;
        if (jetzt - beginn >= Wartegrenze) {
            PortSchliessen();
            throw EFehler("TimeOut beim Lesen von " + CommName);
        }
        std::int64_t warte = sofort ? 0 : Wartegrenze - (jetzt - beginn);
        if (gesamt > 0) warte = std::min(warte, gesamt - (jetzt - beginn));
        if (!daten.empty() && intervall) warte = std::min<std::int64_t>(warte, t.ReadIntervalTimeout - (jetzt - letztesByte));
        pollfd p{handle_, POLLIN, 0};
        const int bereit = zeit_->Warten(p, static_cast<int>(warte));
        if (bereit < 0) {
            if (errno == EINTR) continue;
            LeseFehler(errno);
        }
        if (bereit == 0) {
            if (sofort) return daten;
            continue;
        }
        if (p.revents & POLLNVAL) LeseFehler(EBADF);
        if (p.revents & POLLIN) {
            char puffer[MaxBytes];
            const ssize_t n = ::read(handle_, puffer, MaxBytes - daten.size());
            if (n > 0) {
                daten.append(puffer, static_cast<std::size_t>(n));
                letztesByte = zeit_->Jetzt();
                if (daten.size() >= MaxBytes || ersteBytes) return daten;
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            // 0 bytes although poll said readable: the line has hung up.
            LeseFehler(n < 0 ? errno : EIO);
        }
        if (p.revents & (POLLHUP | POLLERR)) LeseFehler(EIO);
    }
}

void TCommPort::Schreiben(const std::string& ganzerText)
{
    const std::string text = ganzerText.substr(0, MaxBytes);
    if (handle_ < 0) SchreibFehler(text, EBADF);
    const std::int64_t gesamt =
        static_cast<std::int64_t>(Timeouts.WriteTotalTimeoutMultiplier) * static_cast<std::int64_t>(text.size()) +
        static_cast<std::int64_t>(Timeouts.WriteTotalTimeoutConstant);
    const std::int64_t beginn = zeit_->Jetzt();
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(handle_, text.data() + geschrieben, text.size() - geschrieben);
        if (n > 0) {
            geschrieben += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) SchreibFehler(text, errno);
        const std::int64_t vergangen = zeit_->Jetzt() - beginn;
        // A write whose total time is up completes short, as the Windows interface does.
        if (gesamt > 0 && gesamt < Wartegrenze && vergangen >= gesamt) return;
        if (vergangen >= Wartegrenze) {
            PortSchliessen();
            throw EFehler("TimeOut beim Schreiben von " + CommName);
        }
        std::int64_t warte = Wartegrenze - vergangen;
        if (gesamt > 0) warte = std::min(warte, gesamt - vergangen);
        pollfd p{handle_, POLLOUT, 0};
        if (zeit_->Warten(p, static_cast<int>(std::max<std::int64_t>(warte, 0))) > 0 &&
            (p.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(p.revents & POLLOUT))
            SchreibFehler(text, p.revents & POLLNVAL ? EBADF : EIO);
    }
}

void TCommPort::GetEigenschaften(TEigenschaften& editor) const
{
    for (const auto& [schluessel, wert] : Einstellungen(*this, true)) editor.Schreiben(schluessel, wert);
    editor.Auswahl("baudrate", Baudraten());
    editor.Auswahl("parity", ParitaetsTexte());
    editor.Auswahl("stopbits", StopbitTexte());
}

bool TCommPort::SetEigenschaften(const TEigenschaften& editor)
{
    for (const auto& zeile : Einstellungen(*this, true)) Einstellen(*this, zeile.first, editor.Lesen(zeile.first));
    return true;
}

void TCommPort::Speichern(std::vector<std::string>& zeilen) const
{
    zeilen.push_back(KindZeile("commName", CommName));
    for (const auto& [schluessel, wert] : Einstellungen(*this, false)) zeilen.push_back(KindZeile(schluessel, wert));
}

void TCommPort::Laden(const TGespeicherteKinder& kinder)
{
    for (const auto& zeile : Einstellungen(*this, false))
        if (kinder.Hat(zeile.first)) Einstellen(*this, zeile.first, kinder.Text(zeile.first));
}

std::string TCommPort::Beschreibung() const
{
    return " commName = " + CommName + "; " + " BaudRate = " + std::to_string(DCB.BaudRate) + "; " +
           " Parity = " + ParitaetAlsText(DCB.Parity) + "; " + " ByteSize = " + std::to_string(DCB.ByteSize) + "; " +
           " StopBits = " + StopbitsAlsText(DCB.StopBits) + "\n";
}

// ------------------------------------------------------------------------------------------------

TCommPort* PortHolen(const std::string& name)
{
    auto& eintrag = Tabelle()[PortSchluessel(name)];
    if (!eintrag) eintrag = std::make_unique<TCommPort>(name);
    ++eintrag->Referenzen;
    return eintrag.get();
}

void Freigeben(TCommPort* port)
{
    if (port == nullptr) return;
    auto& tabelle = Tabelle();
    auto it = std::find_if(tabelle.begin(), tabelle.end(), [&](const auto& eintrag) { return eintrag.second.get() == port; });
    if (it != tabelle.end() && --port->Referenzen < 1) tabelle.erase(it);
}

TCommPort* PortSuchen(const std::string& name)
{
    auto it = Tabelle().find(PortSchluessel(name));
    return it == Tabelle().end() ? nullptr : it->second.get();
}

std::vector<TCommPort*> PortTabelle()
{
    std::vector<TCommPort*> ports;
    for (auto& [name, port] : Tabelle()) ports.push_back(port.get());
    return ports;
}

void AllePortsUebertragen()
{
    for (TCommPort* port : PortTabelle()) port->Uebertragen();
}

void AllePortsSchliessen()
{
    for (TCommPort* port : PortTabelle()) port->PortSchliessen();
}

} // namespace sim
