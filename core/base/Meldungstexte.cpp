#include "base/Meldungstexte.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace sim {

std::string Systemmeldung(int fehlernummer)
{
    // The errors files, folders, devices and processes give in practice; the system's own texts are
    // English whatever the desktop's language is.
    switch (fehlernummer) {
    case EPERM: return "Die Operation ist nicht erlaubt";
    case ENOENT: return "Datei oder Verzeichnis nicht gefunden";
    case EINTR: return "Unterbrechung während des Betriebssystemaufrufs";
    case EIO: return "Eingabe-/Ausgabefehler";
    case ENXIO: return "Kein solches Gerät oder keine solche Adresse";
    case E2BIG: return "Die Argumentliste ist zu lang";
    case EBADF: return "Ungültiger Dateideskriptor";
    case EAGAIN: return "Die Ressource ist zur Zeit nicht verfügbar";
    case ENOMEM: return "Nicht genug Speicher";
    case EACCES: return "Keine Berechtigung";
    case EBUSY: return "Das Gerät oder die Ressource ist belegt";
    case EEXIST: return "Die Datei existiert bereits";
    case EXDEV: return "Ungültiger Link über Gerätegrenzen hinweg";
    case ENODEV: return "Kein passendes Gerät gefunden";
    case ENOTDIR: return "Ist kein Verzeichnis";
    case EISDIR: return "Ist ein Verzeichnis";
    case EINVAL: return "Das Argument ist ungültig";
    case ENFILE: return "Zu viele offene Dateien im System";
    case EMFILE: return "Zu viele offene Dateien";
    case ETXTBSY: return "Die Programmdatei ist belegt";
    case EFBIG: return "Die Datei ist zu groß";
    case ENOSPC: return "Auf dem Gerät ist kein Speicherplatz mehr verfügbar";
    case ESPIPE: return "Ungültige Positionierung";
    case EROFS: return "Das Dateisystem ist nur lesbar";
    case EMLINK: return "Zu viele Links";
    case EPIPE: return "Die Gegenseite hat die Verbindung geschlossen";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang";
    case ENOTEMPTY: return "Das Verzeichnis ist nicht leer";
    case ELOOP: return "Zu viele Ebenen von symbolischen Links";
    case ENOTSUP: return "Die Operation wird nicht unterstützt";
    case ETIMEDOUT: return "Die Wartezeit ist abgelaufen";
    case EDQUOT: return "Das Speicherkontingent ist überschritten";
    case ESTALE: return "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig";
    default: return "Systemfehler " + std::to_string(fehlernummer);
    }
}

std::string Meldungstext(const std::exception& fehler)
{
    if (dynamic_cast<const std::bad_alloc*>(&fehler) || dynamic_cast<const std::length_error*>(&fehler))
        return "Nicht genug Speicher";
    if (const auto* system = dynamic_cast<const std::system_error*>(&fehler)) {
        const std::error_category& art = system->code().category();
        if (art == std::generic_category() || art == std::system_category()) return Systemmeldung(system->code().value());
    }
    return fehler.what();
}

std::string Zitat(std::string_view text, std::size_t zeichen)
{
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < zeichen; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    if (i >= text.size()) return std::string(text);
    return std::string(text.substr(0, i)) + "…";
}

} // namespace sim
