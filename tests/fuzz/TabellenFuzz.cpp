// Fuzz target: arbitrary bytes as a spreadsheet file. Bytes that begin like a compound document
// go through libgsf's container into the .xls reader, ones that begin like a zip package through
// libzip into the .xlsx reader, ones that begin with "<" are a sheet of an .xlsx package (and its
// shared strings), all others a bare .xls workbook stream. Every sheet the reader lists is read.
// A reader gives a table or raises EFehler, never crashes, hangs or takes unbounded memory, and
// every table it gives is rectangular.

#include "base/Fehler.h"
#include "tables/Biff8Leser.h"
#include "tables/ExcelDatei.h"
#include "tables/XlsxLeser.h"
#include "tables/ZipArchiv.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

void Pruefen(const sim::TTabellenzeilen& zeilen)
{
    for (const auto& reihe : zeilen)
        if (reihe.size() != zeilen.front().size()) std::abort();
}

template <class Mappe>
void AlleBlaetter(const Mappe& mappe)
{
    for (const std::string& name : mappe.Blattnamen()) {
        try {
            Pruefen(mappe.Blatt(name));
        } catch (const sim::EFehler&) {
        }
    }
}

void Xls(std::string_view strom)
{
    const sim::TBiff8Mappe mappe(strom);
    AlleBlaetter(mappe);
}

void Xlsx(const sim::TPaketteile& teile) { AlleBlaetter(sim::TXlsxMappe(teile)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    try {
        if (bytes.substr(0, 4) == "\xD0\xCF\x11\xE0") {
            const std::string strom = sim::ExcelStromAusBytes(bytes);
            Xls(strom);
        } else if (bytes.substr(0, 2) == "PK") {
            const sim::TZipArchiv archiv = sim::TZipArchiv::AusBytes(bytes, 16u << 20);
            Xlsx([&archiv](const std::string& teil) { return archiv.Teil(teil); });
        } else if (bytes.substr(0, 1) == "<") {
            const std::string xml(bytes);
            const std::map<std::string, std::string> teile = {
                {"xl/workbook.xml", "<workbook><sheets><sheet name=\"B\" r:id=\"a\"/></sheets></workbook>"},
                {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"a\" Type=\"/worksheet\" Target=\"b.xml\"/>"
                                               "<Relationship Type=\"/sharedStrings\" Target=\"s.xml\"/></Relationships>"},
                {"xl/b.xml", xml},
                {"xl/s.xml", xml},
            };
            Xlsx([&teile](const std::string& teil) -> std::optional<std::string> {
                const auto it = teile.find(teil);
                return it == teile.end() ? std::nullopt : std::optional<std::string>(it->second);
            });
        } else {
            Xls(bytes);
        }
    } catch (const sim::EFehler&) {
    }
    return 0;
}
