// simulation-leser: reads one file through a library of others on behalf of the program, which
// runs it as a child process under limits (see tables/Fremdleser.h).
//   simulation-leser tabellen DATEI          the tables of the file
//   simulation-leser lesen DATEI TABELLE     the records of a table
// The result goes to standard output in the encoding of Leserprotokoll.h; the exit code tells a
// refusal of the library apart (3: the file cannot be opened, 4: the table cannot be read).

#include "tables/leser/Fremdformate.h"
#include "tables/Fremdleser.h"
#include "tables/Leserprotokoll.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace {

int Ausgeben(const std::string& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0 ? sim::LeserOk : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string art = argc > 1 ? argv[1] : "";
    try {
        if (art == "tabellen" && argc == 3) {
            try {
                return Ausgeben(sim::TexteKodieren(sim::DirektTabellenNamen(argv[2])));
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::exception&) {
                return sim::LeserVerbindung;
            }
        }
        if (art == "lesen" && argc == 4) {
            try {
                return Ausgeben(sim::SaetzeKodieren(sim::DirektTabelleLesen(argv[2], argv[3])));
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::exception&) {
                return sim::LeserTabelle;
            }
        }
    } catch (const std::exception&) {
        return 1; // out of memory: no answer, as after a crash
    }
    std::fprintf(stderr, "Aufruf: simulation-leser tabellen DATEI | lesen DATEI TABELLE\n");
    return sim::LeserAufruf;
}
