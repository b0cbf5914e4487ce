#include "persistence/Hilfe.h"

#include "base/Fehler.h"
#include "base/Textteile.h"
#include "persistence/Dateizugriff.h"
#include "persistence/Programmdaten.h"

#include <charconv>

namespace sim {

namespace {

std::string Verbunden(std::string_view ordner, std::string_view name)
{
    return std::string(ordner) + (ordner.empty() || ordner.ends_with('/') ? "" : "/") + std::string(name);
}

// A page path that stays inside the help folder: relative, without ".." and without "\".
bool SichererPfad(std::string_view pfad)
{
    if (pfad.empty() || pfad.front() == '/' || pfad.find('\\') != std::string_view::npos) return false;
    for (const std::string& teil : Teilen(pfad, '/'))
        if (teil.empty() || teil == "..") return false;
    return true;
}

} // namespace

std::vector<std::string> HilfeordnerKandidaten(const std::string& programmdatei)
{
    return ProgrammordnerKandidaten(programmdatei, "hilfe");
}

std::string HilfeordnerSuchen(const std::string& programmdatei)
{
    std::string ordner = ProgrammordnerSuchen(programmdatei, "hilfe", HilfeKontextdatei);
    if (!ordner.empty()) return ordner;
    std::string orte;
    for (const std::string& kandidat : HilfeordnerKandidaten(programmdatei)) orte += (orte.empty() ? "" : " oder ") + kandidat;
    throw EFehler("Die Hilfeseiten wurden nicht gefunden (gesucht in " + orte + ").");
}

std::map<int, std::string> HilfekontexteLesen(std::string_view text)
{
    std::map<int, std::string> kontexte;
    int nummer = 0;
    for (std::string_view zeile : Zeilen(text)) {
        ++nummer;
        const std::size_t anfang = zeile.find_first_not_of(" \t");
        if (anfang == std::string_view::npos || zeile[anfang] == '#') continue;
        zeile.remove_prefix(anfang);
        const auto fehler = [&](const std::string& was) {
            return EFehler("Hilfekontexte, Zeile " + std::to_string(nummer) + ": " + was);
        };
        int kontext = 0;
        const auto [ende, ec] = std::from_chars(zeile.data(), zeile.data() + zeile.size(), kontext);
        const std::size_t laenge = static_cast<std::size_t>(ende - zeile.data());
        if (ec != std::errc() || laenge == zeile.size() || (zeile[laenge] != ' ' && zeile[laenge] != '\t'))
            throw fehler("erwartet wird eine Nummer und eine Seite");
        std::string_view pfad = zeile.substr(laenge);
        const std::size_t seite = pfad.find_first_not_of(" \t\r");
        if (seite == std::string_view::npos) throw fehler("erwartet wird eine Nummer und eine Seite");
        pfad = pfad.substr(seite, pfad.find_last_not_of(" \t\r") + 1 - seite);
        if (!SichererPfad(pfad)) throw fehler("die Seite " + std::string(pfad) + " liegt nicht im Hilfeordner");
        if (!kontexte.emplace(kontext, std::string(pfad)).second)
            throw fehler("der Hilfekontext " + std::to_string(kontext) + " ist doppelt angegeben");
    }
    return kontexte;
}

THilfe::THilfe(std::string ordner)
    : ordner_(std::move(ordner)), kontexte_(HilfekontexteLesen(DateiLesen(Verbunden(ordner_, HilfeKontextdatei))))
{
}

std::string THilfe::Inhalt() const { return Verbunden(ordner_, HilfeInhaltsseite); }

std::string THilfe::Seite(int kontext) const
{
    const auto seite = kontexte_.find(kontext);
    return seite == kontexte_.end() ? Inhalt() : Verbunden(ordner_, seite->second);
}

} // namespace sim
