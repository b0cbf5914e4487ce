#pragma once
// The program's one exception type: a German, user-facing message in UTF-8.
// Blocks that catch one append "\n\r" and their own context and raise a new one (see Erweitert).

#include <stdexcept>
#include <string>

namespace sim {

class EFehler : public std::runtime_error {
public:
    explicit EFehler(const std::string& meldung) : std::runtime_error(meldung) {}

    // The message of a caught failure extended by a context line, as blocks re-raise it:
    // message + LF + CR + context (for example " in Funktion F1").
    static EFehler Erweitert(const std::exception& ursache, const std::string& kontext)
    {
        return EFehler(std::string(ursache.what()) + "\n\r" + kontext);
    }
};

} // namespace sim
