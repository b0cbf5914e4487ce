#pragma once
// The 176-byte sensor record a USB device keeps in its own memory, shown as property rows, and
// the names of its product IDs and calibration equations.

#include "measurement/GoIO.h"

#include <array>
#include <string>

namespace sim {

class TEigenschaften;

using TGoIORecord = std::array<unsigned char, GoIORecordLaenge>;

// 1 "LabPro" .. 7 "Vernier Mini Gas Chromatograph", any other "unbekannt".
std::string GoIOProduktName(int productId);
// 0 "keine" .. 16 "Drop Counter", any other number "".
std::string KalibrierungsName(int nummer);
// The "Kalibrierung" row of an equation: number + " (" + name + ")".
std::string KalibrierungsText(int nummer);

// The rows of the record, in the order the properties window lists them. Integers are unsigned
// little-endian; the name fields are cut at their first NUL and never read beyond their width.
void RecordZeilen(const TGoIORecord& record, TEigenschaften& editor);

// The record's rows that SetEigenschaften writes back to the device.
inline constexpr const char* ZeileMittelwert = "Mittelwertbildung";
inline constexpr const char* ZeileMessintervall = "kleinstes Messintervall";
inline constexpr const char* ZeileKalibrierung = "Kalibrierung";
inline constexpr const char* ZeileKalibrierungsSeite = "aktive Kalibrierungs-Seite";

} // namespace sim
