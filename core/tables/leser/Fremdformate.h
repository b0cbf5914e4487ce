#pragma once
// Tables of file formats read through libraries of others, which we cannot fix: Access databases
// (.mdb, mdbtools' libmdb). A damaged file can crash or hang it, so this code is linked only into the reading child process (simulation-leser, see
// tables/Fremdleser.h), never into the program. Tables are listed and read through the libraries' own
// calls by name; no query text is ever built from a file or table name.

#include <string>
#include <vector>

namespace sim {

// Every table of a database (system tables included). A file that
// cannot be opened raises EFehler "Verbindung fehlgeschlagen".
std::vector<std::string> DirektTabellenNamen(const std::string& datei);
// The records of a table as texts, row by row; EFehler "Tabelle <name> nicht lesbar".
std::vector<std::vector<std::string>> DirektTabelleLesen(const std::string& datei, const std::string& tabelle);

} // namespace sim
