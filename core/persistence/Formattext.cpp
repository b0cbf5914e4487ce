#include "persistence/Formattext.h"

#include "base/Zeichensatz.h"

namespace sim {

void TFormattext::Anhaengen(std::string_view text, const TZeichenformat& format)
{
    if (text.empty()) return;
    if (Absaetze.empty()) NeuerAbsatz();
    std::vector<TTextlauf>& laeufe = Absaetze.back().Laeufe;
    if (!laeufe.empty() && laeufe.back().Format == format)
        laeufe.back().Text += text;
    else
        laeufe.push_back({std::string(text), format});
}

std::string TFormattext::Klartext() const
{
    std::string text;
    for (std::size_t a = 0; a < Absaetze.size(); ++a) {
        if (a > 0) text += '\n';
        for (const TTextlauf& lauf : Absaetze[a].Laeufe) text += lauf.Text;
    }
    return text;
}

TFormattext AlsFormattext(std::string_view klartext)
{
    if (klartext.starts_with("\xEF\xBB\xBF")) klartext.remove_prefix(3);   // a byte-order mark
    const std::string utf8 = GueltigesUtf8(klartext) ? std::string(klartext) : Windows1252AlsUtf8(klartext);
    TFormattext dokument;
    std::size_t anfang = 0;
    while (anfang < utf8.size()) {
        const std::size_t ende = utf8.find_first_of("\r\n", anfang);
        dokument.NeuerAbsatz();
        dokument.Anhaengen(std::string_view(utf8).substr(anfang, ende - anfang), {});
        if (ende == std::string::npos) break;
        anfang = ende + (utf8.compare(ende, 2, "\r\n") == 0 ? 2 : 1);
    }
    return dokument;
}

} // namespace sim
