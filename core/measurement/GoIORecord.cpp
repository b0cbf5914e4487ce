#include "measurement/GoIORecord.h"

#include "base/Zahltext.h"
#include "model/Eigenschaften.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace sim {

namespace {

template <typename T>
T Lies(const TGoIORecord& record, std::size_t offset)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T wert;
    std::memcpy(&wert, record.data() + offset, sizeof wert);
    return wert;
}

std::string Zahl(unsigned wert) { return std::to_string(wert); }

// Floats of the record in the general format with 7 significant digits and 2 exponent digits.
std::string Gleitzahl(long double wert) { return ZahlAlsText(wert, 7, 2); }

std::string Hex2(unsigned char byte)
{
    static const char ziffern[] = "0123456789ABCDEF";
    return {ziffern[byte >> 4], ziffern[byte & 0x0F]};
}

// `breite` bytes from `offset`, up to the first NUL; the device writes Latin-1, the core keeps UTF-8.
std::string Text(const TGoIORecord& record, std::size_t offset, std::size_t breite)
{
    std::string text;
    for (std::size_t i = offset; i < offset + breite && record[i] != 0; ++i) {
        const unsigned char c = record[i];
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::string MessVerfahren(unsigned char art)
{
    switch (art) {
    case 2: return "analog 5 V";
    case 3: return "analog 10 V";
    case 10: return "digital";
    default: return "unbekannt";
    }
}

constexpr int AnzahlGleichungen = 17;

} // namespace

std::string GoIOProduktName(int productId)
{
    static const char* const namen[] = {"LabPro",          "GoTemp",
                                        "GoLink",          "GoMotion",
                                        "LabQuest",        "CK Spectrometer",
                                        "Vernier Mini Gas Chromatograph"};
    if (productId >= 1 && productId <= 7) return namen[productId - 1];
    return "unbekannt";
}

std::string KalibrierungsName(int nummer)
{
    static const char* const namen[AnzahlGleichungen] = {
        "keine",
        "linear (y = bx + a)",
        "quadratisch (y = cx^2 + bx + a)",
        "Potenz (y = a * x^b)",
        "modifizierte Potenz (y = a * b^x)",
        "logarithmisch (y = a + b * ln(x))",
        "modifiziert logarithmisch (y = a + b * ln(1/x))",
        "exponentiell (y = a * e^(b * x))",
        "modifiziert exponentiell ( y = a * e^(b / x))",
        "geometrisch (y = a * x^(b * x))",
        "modifiziert geometrisch (y = a * x^(b / x))",
        "reziprok logarithmisch (y = 1/(a+b*ln(c*x))",
        "Steinhart (y=1/(a+b*ln(1000*x)+c*(ln(1000*x)^3))",
        "Motion",
        "Rotary",
        "Heat Pulser",
        "Drop Counter",
    };
    if (nummer >= 0 && nummer < AnzahlGleichungen) return namen[nummer];
    return {};
}

std::string KalibrierungsText(int nummer) { return std::to_string(nummer) + " (" + KalibrierungsName(nummer) + ")"; }

void RecordZeilen(const TGoIORecord& r, TEigenschaften& editor)
{
    editor.Schreiben("MemMapVersion", Zahl(r[0]));
    editor.Schreiben("Sensor-Nr.", Zahl(r[1]) + (r[1] >= 20 ? " (smart)" : ""));
    editor.Schreiben("Sensor-Serien-Nr.", Hex2(r[4]) + Hex2(r[3]) + Hex2(r[2]));
    editor.Schreiben("Sensor-Lot-Code", Zahl(r[4]) + " " + Zahl(r[5]) + " (YY WW)");
    editor.Schreiben("Hersteller-ID", Zahl(r[7]));
    editor.Schreiben("Langer Name des Sensors", Text(r, 8, 20));
    editor.Schreiben("Kurzer Name des Sensors", Text(r, 28, 12));
    editor.Schreiben("Strombedarf", Zahl(r[42]) + " mA");
    JaNeinSchreiben(editor, ZeileMittelwert, r[43] != 0);
    editor.Schreiben(ZeileMessintervall, Gleitzahl(Lies<float>(r, 44)) + " s");
    editor.Schreiben("typisches Messintervall", Gleitzahl(Lies<float>(r, 48)) + " s");
    editor.Schreiben("typische Zahl von Messungen", Zahl(Lies<std::uint16_t>(r, 52)) + " pro s");
    editor.Schreiben("Aufwärmzeit", Zahl(Lies<std::uint16_t>(r, 54)) + " s");
    editor.Schreiben("Mess-Verfahren", MessVerfahren(r[57]));
    editor.Schreiben(ZeileKalibrierung, KalibrierungsText(r[58]));
    std::vector<std::string> gleichungen;
    for (int i = 0; i < AnzahlGleichungen; ++i) gleichungen.push_back(KalibrierungsText(i));
    editor.Auswahl(ZeileKalibrierung, std::move(gleichungen));
    editor.Schreiben("kleinster Messwert", Gleitzahl(Lies<float>(r, 60)));
    editor.Schreiben("größter Messwert", Gleitzahl(Lies<float>(r, 64)));
    editor.Schreiben("Mess-Skala", Zahl(r[68]));
    editor.Schreiben("größter Kalibrierungs-Seiten-Index", Zahl(r[69]) + " (nullbasiert)");
    editor.Schreiben(ZeileKalibrierungsSeite, Zahl(r[70]));
    for (std::size_t k = 1; k <= 3; ++k) {
        const std::size_t basis = 32 * k;
        editor.Schreiben("Kalibrierungs-Koeff. und -Einheiten der Seite " + std::to_string(k),
                         " a=" + Gleitzahl(Lies<double>(r, 40 + basis)) + " b=" + Gleitzahl(Lies<double>(r, 48 + basis)) +
                             " c=" + Gleitzahl(Lies<double>(r, 56 + basis)) + Text(r, 64 + basis, 7));
    }
    editor.Schreiben("aktive Kalibrierungsseite", Zahl(r[70]));
}

} // namespace sim
