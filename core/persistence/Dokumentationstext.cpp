#include "persistence/Dokumentationstext.h"

#include "base/Fehler.h"
#include "persistence/Dateizugriff.h"
#include "persistence/Rtf.h"

#include <algorithm>
#include <cctype>

namespace sim {

namespace {

bool EndetAufTxt(const std::string& datei)
{
    if (datei.size() < 4) return false;
    std::string endung = datei.substr(datei.size() - 4);
    std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::tolower(c); });
    return endung == ".txt";
}

} // namespace

TFormattext DokumentationAusBytes(std::string_view bytes, const std::string& datei)
{
    if (EndetAufTxt(datei) || !IstRtf(bytes)) return AlsFormattext(bytes);
    try {
        return RtfLesen(bytes);
    } catch (const EFehler& fehler) {
        throw EFehler(datei + ": " + fehler.what());
    }
}

TFormattext DokumentationLaden(const std::string& datei) { return DokumentationAusBytes(DateiLesen(datei), datei); }

void DokumentationSpeichern(const std::string& datei, const TFormattext& text, const std::string& sicherung)
{
    SicherSchreiben(datei, RtfSchreiben(text), sicherung);
}

} // namespace sim
