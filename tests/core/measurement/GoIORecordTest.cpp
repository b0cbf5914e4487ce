// The sensor record of a USB device as property rows, against a record written byte by byte:
// every number field in its little-endian bytes, the name fields filled to their full width so
// that a read past them shows.

#include "measurement/GoIORecord.h"
#include "model/Eigenschaften.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace sim;

void Bytes(TGoIORecord& r, std::size_t offset, std::initializer_list<unsigned char> bytes)
{
    for (unsigned char b : bytes) r[offset++] = b;
}

void Zeichen(TGoIORecord& r, std::size_t offset, const char* text)
{
    while (*text) r[offset++] = static_cast<unsigned char>(*text++);
}

TGoIORecord Fixture()
{
    TGoIORecord r{};
    r[0] = 2;                                        // MemMapVersion
    r[1] = 61;                                       // sensor number, smart
    Bytes(r, 2, {0x0A, 0xBC, 0x12});                 // serial number, shown from byte 4 down
    r[5] = 34;                                       // lot code: bytes 4 and 5
    r[6] = 0xEE;                                     // unused
    r[7] = 3;                                        // manufacturer
    Zeichen(r, 8, "W\xE4rmef\xFChler, 10 kOhm");     // 20 Latin-1 characters, no terminator
    Zeichen(r, 28, "Ua-Ub 10V/5V");                  // 12 characters, no terminator
    Bytes(r, 40, {'!', '!'});                        // what a read past the short name would take
    r[42] = 25;                                      // mA
    r[43] = 1;                                       // averaging
    Bytes(r, 44, {0xCD, 0xCC, 0x4C, 0x3D});          // 0.05f
    Bytes(r, 48, {0x82, 0xA8, 0x7B, 0x37});          // 1.5e-5f
    Bytes(r, 52, {0x90, 0x01});                      // 400
    Bytes(r, 54, {0x34, 0x12});                      // 4660
    r[56] = 0xFF;                                    // unused
    r[57] = 3;                                       // analog 10 V
    r[58] = 12;                                      // Steinhart
    Bytes(r, 60, {0x00, 0x00, 0x20, 0xC2});          // -40f
    Bytes(r, 64, {0x65, 0x20, 0xF1, 0x47});          // 123456.789f
    r[68] = 1;
    r[69] = 2;
    r[70] = 1;
    r[71] = 0xEE;                                    // unused
    // Page 1 at 72: a = 1.25, b = -0.5, c = 0, units "V".
    Bytes(r, 72, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF4, 0x3F});
    Bytes(r, 80, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0xBF});
    Zeichen(r, 96, "V");
    // Page 2 at 104: a = 1e-7, b = 273.15, c = 1/3, units of the full 7 characters.
    Bytes(r, 104, {0x48, 0xAF, 0xBC, 0x9A, 0xF2, 0xD7, 0x7A, 0x3E});
    Bytes(r, 112, {0x66, 0x66, 0x66, 0x66, 0x66, 0x12, 0x71, 0x40});
    Bytes(r, 120, {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5, 0x3F});
    Zeichen(r, 128, "Celsius");
    r[135] = '#';                                    // what a read past the units would take
    // Page 3 at 136: all zero.
    return r;
}

TEST(GoIORecord, EveryRowFromItsBytesInOrder)
{
    TEigenschaften editor;
    RecordZeilen(Fixture(), editor);
    const std::vector<std::pair<std::string, std::string>> soll = {
        {"MemMapVersion", "2"},
        {"Sensor-Nr.", "61 (smart)"},
        {"Sensor-Serien-Nr.", "12BC0A"},
        {"Sensor-Lot-Code", "18 34 (YY WW)"},
        {"Hersteller-ID", "3"},
        {"Langer Name des Sensors", "Wärmefühler, 10 kOhm"},
        {"Kurzer Name des Sensors", "Ua-Ub 10V/5V"},
        {"Strombedarf", "25 mA"},
        {"Mittelwertbildung", "ja"},
        {"kleinstes Messintervall", "0.05 s"},
        {"typisches Messintervall", "1.5E-05 s"},
        {"typische Zahl von Messungen", "400 pro s"},
        {"Aufwärmzeit", "4660 s"},
        {"Mess-Verfahren", "analog 10 V"},
        {"Kalibrierung", "12 (Steinhart (y=1/(a+b*ln(1000*x)+c*(ln(1000*x)^3)))"},
        {"kleinster Messwert", "-40"},
        {"größter Messwert", "123456.8"},
        {"Mess-Skala", "1"},
        {"größter Kalibrierungs-Seiten-Index", "2 (nullbasiert)"},
        {"aktive Kalibrierungs-Seite", "1"},
        {"Kalibrierungs-Koeff. und -Einheiten der Seite 1", " a=1.25 b=-0.5 c=0V"},
        {"Kalibrierungs-Koeff. und -Einheiten der Seite 2", " a=1E-07 b=273.15 c=0.3333333Celsius"},
        {"Kalibrierungs-Koeff. und -Einheiten der Seite 3", " a=0 b=0 c=0"},
        {"aktive Kalibrierungsseite", "1"},
    };
    EXPECT_EQ(editor.Zeilen(), soll);
    EXPECT_EQ(editor.AuswahlVon("Mittelwertbildung"), (std::vector<std::string>{"ja", "nein"}));
    ASSERT_EQ(editor.AuswahlVon("Kalibrierung").size(), 17u);
    EXPECT_EQ(editor.AuswahlVon("Kalibrierung")[16], "16 (Drop Counter)");
}

TEST(GoIORecord, CodedBytesAndTheirNames)
{
    struct Fall {
        std::size_t offset;
        unsigned char wert;
        const char* zeile;
        const char* soll;
    };
    const Fall faelle[] = {
        {1, 19, "Sensor-Nr.", "19"},
        {1, 20, "Sensor-Nr.", "20 (smart)"},
        {43, 0, "Mittelwertbildung", "nein"},
        {57, 2, "Mess-Verfahren", "analog 5 V"},
        {57, 10, "Mess-Verfahren", "digital"},
        {57, 4, "Mess-Verfahren", "unbekannt"},
        {58, 0, "Kalibrierung", "0 (keine)"},
        {58, 8, "Kalibrierung", "8 (modifiziert exponentiell ( y = a * e^(b / x)))"},
        {58, 17, "Kalibrierung", "17 ()"},
        {8, 0, "Langer Name des Sensors", ""},
    };
    for (const Fall& f : faelle) {
        TGoIORecord r = Fixture();
        r[f.offset] = f.wert;
        TEigenschaften editor;
        RecordZeilen(r, editor);
        EXPECT_EQ(editor.Lesen(f.zeile), f.soll) << "byte " << f.offset << " = " << int(f.wert);
    }
}

} // namespace
