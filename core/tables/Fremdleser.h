#pragma once
// The tables of files whose readers are libraries of others (Fremdformate.h), read in a child
// process of our own, simulation-leser, under limits (Kindprozess.h). A crash, a hang or a limit
// there gives the message "Tabelle … nicht lesbar" with its reason; the program and its model live
// on. The child is found next to the running program, then in <prefix>/libexec/simulation beside
// an installed one, else where the build put it.

#include "base/Kindprozess.h"

#include <string>
#include <vector>

namespace sim {

enum class TFremdformat { Keines, Access };
// By the extension: ".mdb"/".MDB".
TFremdformat FremdformatVon(const std::string& datei);

// The limits of every read (process-wide; tests shorten the time).
TKindgrenzen& Tabellenlesergrenzen();

// The tables of the file. "Verbindung fehlgeschlagen" when the library cannot open it, else the
// failure of the child: "Tabelle <file name> nicht lesbar" + LF + the reason.
std::vector<std::string> FremdeTabellenNamen(const std::string& datei);
// The records of a table. "Tabelle <tabelle> nicht lesbar", with LF + the reason when the child
// failed (rather than the library refusing the table).
std::vector<std::vector<std::string>> FremdeTabelleLesen(const std::string& datei, const std::string& tabelle);

// The child's program: its arguments and exit codes.
inline constexpr const char* Lesername = "simulation-leser";
enum Leserstatus { LeserOk = 0, LeserAufruf = 2, LeserVerbindung = 3, LeserTabelle = 4 };

} // namespace sim
