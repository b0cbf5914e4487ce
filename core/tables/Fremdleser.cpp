#include "tables/Fremdleser.h"

#include "base/Dateipfade.h"
#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "tables/Leserprotokoll.h"

#include <filesystem>
#include <unistd.h>

namespace sim {

namespace {

// Next to the running program (where it is installed), else the one this build made.
std::string Leserprogramm()
{
    std::string selbst(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", selbst.data(), selbst.size() - 1);
    if (n > 0) {
        selbst.resize(static_cast<std::size_t>(n));
        // Beside the program in the build, in libexec once installed.
        for (const std::string& ort : {OrdnerVon(selbst) + "/" + Lesername, OrdnerVon(selbst) + "/../libexec/simulation/" + Lesername})
            if (::access(ort.c_str(), X_OK) == 0) return ort;
    }
    return SIM_LESERPROGRAMM;
}

std::string Groesse(std::size_t bytes)
{
    if (bytes >= (std::size_t{1} << 20)) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " Bytes";
}

// Why the child gave no result, for the user.
std::string Grund(const TKindergebnis& e, const TKindgrenzen& grenzen)
{
    switch (e.Ende) {
    case TKindende::Zeitueberschritten:
        return "Das Lesen dauerte länger als " + ZahlAlsText(static_cast<long double>(grenzen.Sekunden)) + " Sekunden und wurde abgebrochen.";
    case TKindende::AusgabeZuGross:
        return "Die Tabelle ist größer als " + Groesse(grenzen.Ausgabe) + ".";
    case TKindende::NichtGestartet: return "Das Leseprogramm " + Leserprogramm() + " fehlt oder startet nicht.";
    case TKindende::Abgestuerzt:
    case TKindende::Fehlerstatus:
    case TKindende::Fertig: break;
    }
    return "Das Lesen brach ab (die Datei ist wohl beschädigt, oder sie braucht mehr als " + Groesse(grenzen.Speicher) +
           " Speicher).";
}

TKindergebnis Lesen(const std::vector<std::string>& argumente)
{
    const TKindgrenzen grenzen = Tabellenlesergrenzen();
    return KindprozessAusfuehren(Leserprogramm(), argumente, grenzen);
}

} // namespace

TFremdformat FremdformatVon(const std::string& datei)
{
    const std::string endung = std::filesystem::path(datei).extension().string();
    if (endung == ".mdb" || endung == ".MDB") return TFremdformat::Access;
    return TFremdformat::Keines;
}

TKindgrenzen& Tabellenlesergrenzen()
{
    static TKindgrenzen grenzen;
    return grenzen;
}

std::vector<std::string> FremdeTabellenNamen(const std::string& datei)
{
    const TKindergebnis e = Lesen({"tabellen", datei});
    std::vector<std::string> namen;
    if (e.Ende == TKindende::Fertig && TexteDekodieren(e.Ausgabe, namen)) return namen;
    if (e.Ende == TKindende::Fehlerstatus && e.Status == LeserVerbindung) throw EFehler("Verbindung fehlgeschlagen");
    throw EFehler("Tabelle " + DateinameVon(datei) + " nicht lesbar\n" + Grund(e, Tabellenlesergrenzen()));
}

std::vector<std::vector<std::string>> FremdeTabelleLesen(const std::string& datei, const std::string& tabelle)
{
    const TKindergebnis e = Lesen({"lesen", datei, tabelle});
    TSaetze saetze;
    if (e.Ende == TKindende::Fertig && SaetzeDekodieren(e.Ausgabe, saetze)) return saetze;
    if (e.Ende == TKindende::Fehlerstatus && e.Status == LeserTabelle) throw EFehler("Tabelle " + tabelle + " nicht lesbar");
    throw EFehler("Tabelle " + tabelle + " nicht lesbar\n" + Grund(e, Tabellenlesergrenzen()));
}

} // namespace sim
