#pragma once
// The serial ports the system offers, and how a port name of a model file becomes a device path.

#include <string>
#include <vector>

namespace sim {

// Where the list is read from; tests point it at a folder of their own.
struct TPortQuellen {
    std::string Klassen = "/sys/class/tty";   // one folder per tty; real ports have a "device" link
    std::string Geraete = "/dev";             // the device nodes of those ttys
    std::string NachId = "/dev/serial/by-id"; // stable names of USB adapters (symlinks)
};

// The serial ports: every tty under Klassen with a "device" link whose "type" (when present) is not
// 0 (a UART slot without a chip), as Geraete + "/" + name in natural order (ttyS2 before ttyS10)
// when that node exists; then every name under NachId, sorted. Unreadable folders add nothing.
std::vector<std::string> PortListe(const TPortQuellen& quellen = {});

// n for "COM1" .. "COM9" (case-insensitive), else 0.
int ComNummer(const std::string& name);

// What identifies a port in the port table: a COM name ("COM" and digits) compares without regard
// to case, as the system's COM names do, so "com2" is "COM2"; any other name is a path, kept as it is.
std::string PortSchluessel(const std::string& name);

// The device path for a port name. Model files name ports "COM1" .. "COM9": such a name is the n-th
// entry of `liste` when the list has that many; every other name is a path.
std::string PortPfad(const std::string& name, const std::vector<std::string>& liste);

// A device path given for a COM name for a while (the headless runner's "--port COMn=PFAD"); it
// takes the place of the list entry. Process-wide, as the port table is; the assignment holds
// until the object goes.
class TPortZuordnung {
public:
    TPortZuordnung(const std::string& comName, const std::string& pfad);
    ~TPortZuordnung();
    TPortZuordnung(const TPortZuordnung&) = delete;
    TPortZuordnung& operator=(const TPortZuordnung&) = delete;

private:
    std::string schluessel_;
    std::string vorher_;
};

// The device a port name stands for now: an assigned path, else PortPfad over PortListe().
std::string GeraetePfad(const std::string& name);

} // namespace sim
