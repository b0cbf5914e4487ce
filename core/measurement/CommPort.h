#pragma once
// One serial port, shared by every sensor that names it: its complete line settings (edited in the
// properties window, stored in the model file), opening, configuring, and reading and writing
// short texts with the timeouts of the Windows serial interface emulated on termios and poll().
//
// Settings without a Linux equivalent (driver queue sizes, XON/XOFF limits, the error, end-of-file
// and event characters) are kept, shown and stored like the others; they do not reach the line.

#include <cstdint>
#include <string>
#include <vector>

struct pollfd;

namespace sim {

class TEigenschaften;
class TGespeicherteKinder;

// The device-control record of a port, laid out as the Windows serial interface has it.
struct TDCB {
    int BaudRate = 9600;
    // Bit 0 binary mode, bit 1 parity check, bit 2 CTS output flow control, bits 12-13 RTS control
    // (2: handshake), bit 8 XON/XOFF on output, bit 9 XON/XOFF on input. 1: no flow control at all.
    std::uint32_t Flags = 1;
    int XonLim = 80;
    int XoffLim = 200;
    int ByteSize = 8;
    int Parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int StopBits = 0;  // 0 one, 1 one and a half, 2 two
    unsigned char XonChar = 17, XoffChar = 19, ErrorChar = 0, EofChar = 0, EvtChar = 0;
};

// Milliseconds, with the meaning of the Windows timeout record: a read ends when the interval
// passes after a byte without a new one, or when multiplier x requested bytes + constant have
// passed in all (0 and 0: no total limit); a write ends after multiplier x bytes + constant.
// Two combinations with MAXDWORD have meanings of their own: interval MAXDWORD with both totals 0
// returns at once with what is there; interval and multiplier MAXDWORD with a constant between
// them returns as soon as there is a byte, else empty once the constant has passed.
struct TTimeouts {
    std::uint32_t ReadIntervalTimeout = 10;
    std::uint32_t ReadTotalTimeoutMultiplier = 1;
    std::uint32_t ReadTotalTimeoutConstant = 10;
    std::uint32_t WriteTotalTimeoutMultiplier = 1;
    std::uint32_t WriteTotalTimeoutConstant = 5000;
};

// The clock and the wait of a port's transfers. The default is the system's monotonic clock and
// poll(); tests give a fake whose clock moves only while the port waits.
class TPortZeit {
public:
    virtual ~TPortZeit() = default;
    virtual std::int64_t Jetzt();   // milliseconds, monotonic
    // Waits at most `ms` for the events of `p`, as poll() does: > 0 ready, 0 time up, < 0 failed.
    virtual int Warten(pollfd& p, int ms);
};
TPortZeit& SystemPortZeit();

class TCommPort {
public:
    explicit TCommPort(std::string name);
    ~TCommPort();
    TCommPort(const TCommPort&) = delete;
    TCommPort& operator=(const TCommPort&) = delete;

    std::string CommName;
    int Referenzen = 0;
    TDCB DCB;
    int InQueue = 8192, OutQueue = 8192;
    bool ClearDTR = true, ClearRTS = true;
    TTimeouts Timeouts;

    bool Offen() const { return handle_ >= 0; }
    // The device opened (CommName resolved by PortPfad), or "" while closed.
    const std::string& Pfad() const { return pfad_; }
    // False when the last Uebertragen found no modem lines (a pseudo-terminal has none).
    bool ModemleitungenVerfuegbar() const { return modemleitungen_; }
    // The clock the timeouts are kept on (none: the system's).
    void ZeitSetzen(TPortZeit* zeit) { zeit_ = zeit ? zeit : &SystemPortZeit(); }

    // Opens the port unless open. The name is used only once it proves to be a terminal: a
    // character device of the tty subsystem (asked of sysfs before the open) that answers tcgetattr
    // (after it); nothing is written before. The port is taken exclusively. Raises
    // "<CommName> kann nicht geöffnet werden".
    void PortOeffnen();
    void PortSchliessen();
    // Opens if needed, then writes the line settings in raw mode. A failure closes the port and
    // raises "Einstellungen für <CommName> konnten nicht übertragen werden\n\r<system message>".
    // Then sets or clears DTR and RTS (where the port has them) and purges both directions.
    void Uebertragen();
    // At most 255 bytes, as the timeouts allow (possibly none). Raises "Fehler beim Lesen von
    // <CommName>: <system message>" when the port fails or hangs up, and "TimeOut beim Lesen von
    // <CommName>" when the read is still going after 1000 ms; both close the port first.
    std::string Lesen();
    // Writes at most 255 bytes. Raises "Fehler beim Schreiben von \"<text>\" auf <CommName>:
    // <system message>" or, still writing after 1000 ms, "TimeOut beim Schreiben von <CommName>";
    // both close the port first.
    void Schreiben(const std::string& text);

    // The rows "baudrate" .. "writeTotalTimeoutConstant" of the properties window.
    void GetEigenschaften(TEigenschaften& editor) const;
    // Reads every row back; raises the conversion error of a malformed one. Result true.
    bool SetEigenschaften(const TEigenschaften& editor);
    // The model file children: "commName", then the settings with their stored values.
    void Speichern(std::vector<std::string>& zeilen) const;
    // The settings back from the model file (every key present); raises the conversion error.
    void Laden(const TGespeicherteKinder& kinder);
    // The line of the model description, with its line break.
    std::string Beschreibung() const;

private:
    [[noreturn]] void LeseFehler(int fehlernummer);
    [[noreturn]] void SchreibFehler(const std::string& text, int fehlernummer);

    int handle_ = -1;
    std::string pfad_;
    TPortZeit* zeit_ = &SystemPortZeit();
    bool modemleitungen_ = true;
};

// The labels of the properties window's pick lists, and the conversion both ways. A value without
// a label shows as its number; a text that is no label is read as a number.
const std::vector<std::string>& Baudraten();          // "1200" .. "115200"
const std::vector<std::string>& ParitaetsTexte();     // "no parity" .. "space parity"
const std::vector<std::string>& StopbitTexte();       // "1 StopBit", "1.5 StopBits", "2 StopBits"
std::string ParitaetAlsText(int paritaet);
int ParitaetAusText(const std::string& text);
std::string StopbitsAlsText(int stopbits);
int StopbitsAusText(const std::string& text);

// The process-wide table of shared ports, keyed by PortSchluessel of the name (COM names without
// regard to case). PortHolen returns the port of that name, creating it with the defaults when
// there is none, and counts the reference; Freigeben uncounts it and destroys the port with its
// last reference.
TCommPort* PortHolen(const std::string& name);
void Freigeben(TCommPort* port);
// The port of that name, or none; no reference is taken.
TCommPort* PortSuchen(const std::string& name);
// Every port of the table, in name order.
std::vector<TCommPort*> PortTabelle();
// Run start and end: Uebertragen, and PortSchliessen, for every port of the table.
void AllePortsUebertragen();
void AllePortsSchliessen();

} // namespace sim
