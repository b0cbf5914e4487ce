#include "tables/XlsxLeser.h"

#include "base/Fehler.h"
#include "base/Zeichensatz.h"
#include "tables/Biff8Leser.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdint>
#include <cstring>

namespace sim {

namespace {

constexpr std::uint32_t MaxZeile = 1u << 20;   // the rows and columns of an Excel 2007+ sheet
constexpr std::uint32_t MaxSpalte = 1u << 14;

// Element and attribute names without their namespace prefix: writers choose prefixes freely.
std::string_view Lokal(const char* name)
{
    const std::string_view n(name);
    const std::size_t doppelpunkt = n.find(':');
    return doppelpunkt == std::string_view::npos ? n : n.substr(doppelpunkt + 1);
}

pugi::xml_node Kind(pugi::xml_node knoten, std::string_view name)
{
    for (pugi::xml_node k : knoten.children())
        if (k.type() == pugi::node_element && Lokal(k.name()) == name) return k;
    return {};
}

const char* Attribut(pugi::xml_node knoten, std::string_view name)
{
    for (pugi::xml_attribute a : knoten.attributes())
        if (Lokal(a.name()) == name) return a.value();
    return nullptr;
}

// Parsed without document type definitions: the predefined entities and character references
// are the only ones replaced; any other "&name;" stays as it is.
bool Parsen(pugi::xml_document& dokument, const std::string& bytes)
{
    constexpr unsigned optionen = pugi::parse_default | pugi::parse_ws_pcdata_single;
    return dokument.load_buffer(bytes.data(), bytes.size(), optionen, pugi::encoding_auto);
}

int Hexziffer(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Characters XML cannot carry are written as "_xHHHH_" (and "_" before such a text as "_x005F_").
std::string Entschluesselt(std::string_view text)
{
    if (text.find("_x") == std::string_view::npos) return std::string(text);
    std::u16string einheiten;
    std::string aus;
    const auto einheitenAbgeben = [&] {
        if (!einheiten.empty()) aus += Utf16AlsUtf8(einheiten);
        einheiten.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text.size() - i >= 7 && text[i] == '_' && text[i + 1] == 'x' && text[i + 6] == '_') {
            int wert = 0;
            bool hex = true;
            for (std::size_t k = 2; k < 6 && hex; ++k) {
                const int z = Hexziffer(text[i + k]);
                hex = z >= 0;
                wert = wert * 16 + z;
            }
            if (hex) {
                einheiten.push_back(static_cast<char16_t>(wert));
                i += 7;
                continue;
            }
        }
        einheitenAbgeben();
        aus += text[i++];
    }
    einheitenAbgeben();
    return aus;
}

// The text of a <t> element (all its text and CDATA pieces).
std::string Textinhalt(pugi::xml_node t)
{
    std::string text;
    for (pugi::xml_node k : t.children())
        if (k.type() == pugi::node_pcdata || k.type() == pugi::node_cdata) text += k.value();
    return text;
}

// A string item (<si> or <is>): its <t>, or the <t> of its runs; phonetic hints are left out.
void StringSammeln(pugi::xml_node knoten, std::string& text)
{
    for (pugi::xml_node k : knoten.children()) {
        if (k.type() != pugi::node_element) continue;
        const std::string_view name = Lokal(k.name());
        if (name == "t")
            text += Textinhalt(k);
        else if (name == "r")
            StringSammeln(k, text);
    }
}

std::string Stringinhalt(pugi::xml_node knoten)
{
    std::string text;
    StringSammeln(knoten, text);
    return Entschluesselt(text);
}

// "dir/a/../b" as "dir/b"; a target starting with "/" is taken from the package root.
std::string Aufgeloest(const std::string& ordner, const std::string& ziel)
{
    std::string pfad = !ziel.empty() && ziel.front() == '/' ? ziel.substr(1) : (ordner.empty() ? ziel : ordner + "/" + ziel);
    std::vector<std::string> teile;
    for (std::size_t anfang = 0; anfang <= pfad.size();) {
        std::size_t ende = pfad.find('/', anfang);
        if (ende == std::string::npos) ende = pfad.size();
        const std::string teil = pfad.substr(anfang, ende - anfang);
        if (teil == "..") {
            if (!teile.empty()) teile.pop_back();
        } else if (!teil.empty() && teil != ".") {
            teile.push_back(teil);
        }
        anfang = ende + 1;
    }
    std::string ergebnis;
    for (const std::string& t : teile) ergebnis += (ergebnis.empty() ? "" : "/") + t;
    return ergebnis;
}

std::string Ordner(const std::string& teil)
{
    const std::size_t strich = teil.rfind('/');
    return strich == std::string::npos ? std::string() : teil.substr(0, strich);
}

// The relationships of a part: id -> (type, target resolved against the part's folder).
struct TBeziehung {
    std::string id, typ, ziel;
};

std::vector<TBeziehung> Beziehungen(const TPaketteile& teile, const std::string& teil)
{
    const std::string ordner = Ordner(teil);
    const std::string name = teil.substr(ordner.empty() ? 0 : ordner.size() + 1);
    const std::optional<std::string> bytes = teile((ordner.empty() ? "" : ordner + "/") + "_rels/" + name + ".rels");
    std::vector<TBeziehung> liste;
    pugi::xml_document dokument;
    if (!bytes || !Parsen(dokument, *bytes)) return liste;
    for (pugi::xml_node b : Kind(dokument, "Relationships").children()) {
        if (b.type() != pugi::node_element || Lokal(b.name()) != "Relationship") continue;
        const char* id = Attribut(b, "Id");
        const char* typ = Attribut(b, "Type");
        const char* ziel = Attribut(b, "Target");
        if (ziel) liste.push_back({id ? id : "", typ ? typ : "", Aufgeloest(ordner, ziel)});
    }
    return liste;
}

bool EndetAuf(const std::string& text, std::string_view ende)
{
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// A cell reference such as "AB12": 0-based column and row; false when it is none.
bool Zellbezug(std::string_view bezug, std::uint32_t& spalte, std::uint32_t& zeile)
{
    std::size_t i = 0;
    std::uint64_t s = 0, z = 0;
    while (i < bezug.size() && ((bezug[i] >= 'A' && bezug[i] <= 'Z') || (bezug[i] >= 'a' && bezug[i] <= 'z')) && s <= MaxSpalte)
        s = s * 26 + static_cast<unsigned>((bezug[i++] | 0x20) - 'a' + 1);
    const std::size_t ziffern = i;
    while (i < bezug.size() && bezug[i] >= '0' && bezug[i] <= '9' && z <= MaxZeile) z = z * 10 + static_cast<unsigned>(bezug[i++] - '0');
    if (ziffern == 0 || i == ziffern || i != bezug.size() || s == 0 || z == 0 || s > MaxSpalte || z > MaxZeile) return false;
    spalte = static_cast<std::uint32_t>(s - 1);
    zeile = static_cast<std::uint32_t>(z - 1);
    return true;
}

// A whole unsigned decimal number, nothing else.
bool Ganzzahl(const char* text, std::uint32_t& wert)
{
    if (!text) return false;
    const char* ende = text + std::strlen(text);
    const auto [stelle, fehler] = std::from_chars(text, ende, wert);
    return fehler == std::errc() && stelle == ende && stelle != text;
}

// A number cell's value, written as the .xls reader writes numbers; text that is no number stays.
std::string Zahltext(const std::string& v)
{
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(v.data(), v.data() + v.size(), wert);
    if (fehler != std::errc() || ende != v.data() + v.size()) return v;
    return Biff8Zahl(wert);
}

} // namespace

TXlsxMappe::TXlsxMappe(TPaketteile teile) : teile_(std::move(teile))
{
    std::string mappe = "xl/workbook.xml";
    for (const TBeziehung& b : Beziehungen(teile_, ""))
        if (EndetAuf(b.typ, "/officeDocument")) mappe = b.ziel;
    const std::optional<std::string> bytes = teile_(mappe);
    pugi::xml_document dokument;
    if (!bytes || !Parsen(dokument, *bytes)) throw EFehler("keine EXCEL-Arbeitsmappe");
    const std::vector<TBeziehung> beziehungen = Beziehungen(teile_, mappe);
    for (const TBeziehung& b : beziehungen)
        if (EndetAuf(b.typ, "/sharedStrings")) texteTeil_ = b.ziel;
    for (pugi::xml_node blatt : Kind(Kind(dokument, "workbook"), "sheets").children()) {
        if (blatt.type() != pugi::node_element || Lokal(blatt.name()) != "sheet") continue;
        const char* name = Attribut(blatt, "name");
        const char* id = Attribut(blatt, "id");
        if (!name || !id) continue;
        for (const TBeziehung& b : beziehungen)
            if (b.id == id && EndetAuf(b.typ, "/worksheet")) blaetter_.push_back({name, b.ziel});
    }
}

std::vector<std::string> TXlsxMappe::Blattnamen() const
{
    std::vector<std::string> namen;
    for (const TBlatt& b : blaetter_) namen.push_back(b.name);
    return namen;
}

TTabellenzeilen TXlsxMappe::Blatt(const std::string& name) const
{
    const TBlatt* blatt = nullptr;
    for (const TBlatt& b : blaetter_)
        if (b.name == name) {
            blatt = &b;
            break;
        }
    const auto nichtLesbar = [&]() -> EFehler { return EFehler("Tabelle " + name + " nicht lesbar"); };
    if (!blatt) throw nichtLesbar();
    std::optional<std::string> bytes;
    try {
        bytes = teile_(blatt->teil);
    } catch (const EFehler& e) {
        throw EFehler("Tabelle " + name + " nicht lesbar: " + e.what());
    }
    pugi::xml_document dokument;
    if (!bytes || !Parsen(dokument, *bytes)) throw nichtLesbar();

    std::vector<std::string> texte;
    if (!texteTeil_.empty()) {
        pugi::xml_document sst;
        std::optional<std::string> sstBytes;
        try {
            sstBytes = teile_(texteTeil_);
        } catch (const EFehler& e) {
            throw EFehler("Tabelle " + name + " nicht lesbar: " + e.what());
        }
        if (sstBytes && Parsen(sst, *sstBytes))
            for (pugi::xml_node si : Kind(sst, "sst").children())
                if (si.type() == pugi::node_element && Lokal(si.name()) == "si") texte.push_back(Stringinhalt(si));
    }

    TBlattinhalt inhalt(name);
    std::uint32_t zeile = 0;
    bool ersteZeile = true;
    for (pugi::xml_node row : Kind(Kind(dokument, "worksheet"), "sheetData").children()) {
        if (row.type() != pugi::node_element || Lokal(row.name()) != "row") continue;
        // Rows and cells without their reference follow the one before.
        std::uint32_t r = 0;
        zeile = Ganzzahl(Attribut(row, "r"), r) && r >= 1 && r <= MaxZeile ? r - 1 : (ersteZeile ? 0 : zeile + 1);
        ersteZeile = false;
        if (zeile >= MaxZeile) break;
        std::uint32_t spalte = 0;
        bool ersteZelle = true;
        for (pugi::xml_node c : row.children()) {
            if (c.type() != pugi::node_element || Lokal(c.name()) != "c") continue;
            std::uint32_t s = 0, z = zeile;
            // A reference out of the sheet's range leaves the cell out.
            const char* bezug = Attribut(c, "r");
            if (bezug && !Zellbezug(bezug, s, z)) continue;
            spalte = bezug ? s : (ersteZelle ? 0 : spalte + 1);
            ersteZelle = false;
            if (spalte >= MaxSpalte) continue;
            const std::string typ = Attribut(c, "t") ? Attribut(c, "t") : "n";
            const pugi::xml_node v = Kind(c, "v");
            const std::string wert = v ? Textinhalt(v) : std::string();
            std::string text;
            if (typ == "s") {
                std::uint32_t index = 0;
                if (Ganzzahl(wert.c_str(), index) && index < texte.size()) text = texte[index];
            } else if (typ == "inlineStr") {
                if (const pugi::xml_node is = Kind(c, "is")) text = Stringinhalt(is);
            } else if (typ == "b") {
                if (!wert.empty()) text.assign(1, wert == "1" || wert == "true" ? '1' : '0');
            } else if (typ == "str") {
                text = Entschluesselt(wert);
            } else if (typ == "n") {
                text = wert.empty() ? wert : Zahltext(wert);
            } else {
                text = wert;   // errors ("#DIV/0!"), dates in ISO form
            }
            inhalt.Setzen(z, spalte, std::move(text));
        }
    }
    return std::move(inhalt).Zeilen();
}

} // namespace sim
