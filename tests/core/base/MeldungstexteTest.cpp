// What messages show of failures: German texts for system errors and exhausted memory, and long
// texts quoted by their beginning.

#include "base/Meldungstexte.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <system_error>

namespace {

TEST(Meldungstexte, FailuresOfTheSystemAndOfMemoryReadInGerman)
{
    EXPECT_EQ(sim::Systemmeldung(ENOSPC), "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
    EXPECT_EQ(sim::Systemmeldung(EACCES), "Keine Berechtigung");
    EXPECT_EQ(sim::Systemmeldung(4711), "Systemfehler 4711");
    const struct {
        std::exception_ptr fehler;
        std::string text;
    } faelle[] = {
        {std::make_exception_ptr(std::bad_alloc()), "Nicht genug Speicher"},
        {std::make_exception_ptr(std::length_error("vector::reserve")), "Nicht genug Speicher"},
        {std::make_exception_ptr(std::system_error(ENOENT, std::generic_category(), "open")), "Datei oder Verzeichnis nicht gefunden"},
        {std::make_exception_ptr(std::runtime_error("Eigene Meldung")), "Eigene Meldung"},
    };
    for (const auto& f : faelle) {
        try {
            std::rethrow_exception(f.fehler);
        } catch (const std::exception& e) {
            EXPECT_EQ(sim::Meldungstext(e), f.text);
        }
    }
}

TEST(Meldungstexte, AQuoteKeepsTheFirstCharactersAndNeverCutsOneInTwo)
{
    EXPECT_EQ(sim::Zitat("kurz"), "kurz");
    EXPECT_EQ(sim::Zitat(std::string(200, 'a')), std::string(200, 'a'));
    EXPECT_EQ(sim::Zitat(std::string(201, 'a')), std::string(200, 'a') + "…");
    EXPECT_EQ(sim::Zitat("äöüß€x", 5), "äöüß€…");
    EXPECT_EQ(sim::Zitat("äöüß€", 5), "äöüß€");
}

} // namespace
