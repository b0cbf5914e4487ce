#pragma once
// A program of our own run as a child process with limits, for work on untrusted input that only
// a library we cannot fix can do (reading a database file, say): a crash, a hang or a runaway
// allocation there ends the child, never the program and the user's model.
//
// The child gets no input, its error output is discarded, and its output is collected up to a
// limit. It runs in a fresh program image (fork and exec), so nothing of the parent's threads and
// locks is inherited, with limits on its address space, CPU time and the files it may write, and
// it dies with its parent.

#include <cstddef>
#include <string>
#include <vector>

namespace sim {

struct TKindgrenzen {
    double Sekunden = 30;                           // real time until it is killed
    std::size_t Speicher = std::size_t{2} << 30;    // address space in bytes
    std::size_t Ausgabe = std::size_t{256} << 20;   // bytes of output
};

enum class TKindende {
    Fertig,             // exit status 0
    Fehlerstatus,       // another exit status (Status)
    Abgestuerzt,        // ended by a signal (Status), a crash or the memory limit
    Zeitueberschritten, // killed at the time limit, or at its CPU time limit
    AusgabeZuGross,     // killed when its output passed the limit
    NichtGestartet,     // the program could not be started
};

struct TKindergebnis {
    TKindende Ende = TKindende::NichtGestartet;
    int Status = 0;          // exit status or signal number
    std::string Ausgabe;     // what it wrote to its standard output
};

// Runs `programm` with `argumente` (argv[1] …) under `grenzen` and waits for it.
TKindergebnis KindprozessAusfuehren(const std::string& programm, const std::vector<std::string>& argumente,
                                    const TKindgrenzen& grenzen);

} // namespace sim
