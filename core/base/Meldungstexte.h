#pragma once
// What a message shows of a failure: German texts for the system's error numbers and for the
// failures the standard library describes in English, and user texts quoted at a bounded length.

#include <exception>
#include <string>
#include <string_view>

namespace sim {

// The German text of an errno value ("Auf dem Gerät ist kein Speicherplatz mehr verfügbar" for
// ENOSPC); "Systemfehler <n>" for a value without one.
std::string Systemmeldung(int fehlernummer);

// The message of a caught failure for the user: "Nicht genug Speicher" when memory ran out, the
// German text of a system error, else what() (the program's own failures are German already).
std::string Meldungstext(const std::exception& fehler);

// A user's text (a formula, a program, a file's content) as a message quotes it: at most the first
// `zeichen` characters, followed by "…" when it was longer. UTF-8 sequences are never cut.
inline constexpr std::size_t ZitatZeichen = 200;
std::string Zitat(std::string_view text, std::size_t zeichen = ZitatZeichen);

} // namespace sim
