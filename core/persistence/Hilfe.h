#pragma once
// The help pages: German HTML pages in a folder "hilfe" that ships with the program and is found
// beside it as persistence/Programmdaten.h says. The file "kontexte.txt" in that folder maps the
// blocks' help context numbers to pages; "inhalt.html" is the contents page.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

inline constexpr std::string_view HilfeInhaltsseite = "inhalt.html";
inline constexpr std::string_view HilfeKontextdatei = "kontexte.txt";

// Where the help folder may be for the program file `programmdatei`, in the order looked at.
std::vector<std::string> HilfeordnerKandidaten(const std::string& programmdatei);

// The first candidate that holds a context file; raises EFehler naming the places looked at.
std::string HilfeordnerSuchen(const std::string& programmdatei);

// The lines of a context file: a help context number, blanks, and a page path relative to the
// folder; empty lines and lines starting with "#" are comments. Raises EFehler for a malformed
// line, a number given twice, and a path that is absolute or climbs out of the folder with "..".
std::map<int, std::string> HilfekontexteLesen(std::string_view text);

class THilfe {
public:
    // Reads the context file of the folder; raises EFehler when it cannot be read or is malformed.
    explicit THilfe(std::string ordner);

    const std::string& Ordner() const { return ordner_; }
    const std::map<int, std::string>& Kontexte() const { return kontexte_; }
    // The path of the contents page.
    std::string Inhalt() const;
    // The path of the page of a help context; the contents page for a number without one.
    std::string Seite(int kontext) const;

private:
    std::string ordner_;
    std::map<int, std::string> kontexte_;
};

} // namespace sim
