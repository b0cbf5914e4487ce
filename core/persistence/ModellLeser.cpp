#include "persistence/Modelldatei.h"

#include "base/Dateipfade.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Meldungstexte.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Blockfabrik.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/Dokument.h"
#include "output/BalkenGrafikFenster.h"
#include "output/Felder.h"
#include "output/Grafikfenster.h"
#include "output/Haupttabelle.h"
#include "persistence/Dateizugriff.h"
#include "persistence/Grafikabschnitt.h"
#include "base/Zeichensatz.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <memory>

namespace sim {

namespace {

// An element of the parsed document, as blocks, windows and field dialogs read it.
class TXmlElement : public TGespeichertesElement {
public:
    explicit TXmlElement(pugi::xml_node knoten) : knoten_(knoten) {}

    bool Hat(std::string_view name) const override { return Kind(name); }
    std::string Text(std::string_view name) const override { return Kind(name).child_value(); }
    std::vector<std::string> Alle(std::string_view name) const override
    {
        std::vector<std::string> texte;
        for (pugi::xml_node k = knoten_.first_child(); k; k = k.next_sibling())
            if (k.type() == pugi::node_element && name == k.name()) texte.emplace_back(k.child_value());
        return texte;
    }
    std::string Name() const override { return knoten_.name(); }
    bool HatAttribut(std::string_view name) const override { return Attr(name); }
    std::string Attribut(std::string_view name) const override { return Attr(name).value(); }
    std::vector<std::unique_ptr<TGespeichertesElement>> Elemente() const override
    {
        std::vector<std::unique_ptr<TGespeichertesElement>> kinder;
        for (pugi::xml_node k = knoten_.first_child(); k; k = k.next_sibling())
            if (k.type() == pugi::node_element) kinder.push_back(std::make_unique<TXmlElement>(k));
        return kinder;
    }

private:
    pugi::xml_node Kind(std::string_view name) const
    {
        for (pugi::xml_node k = knoten_.first_child(); k; k = k.next_sibling())
            if (k.type() == pugi::node_element && name == k.name()) return k;
        return {};
    }
    pugi::xml_attribute Attr(std::string_view name) const
    {
        for (pugi::xml_attribute a = knoten_.first_attribute(); a; a = a.next_attribute())
            if (name == a.name()) return a;
        return {};
    }
    pugi::xml_node knoten_;
};

std::vector<pugi::xml_node> Elementkinder(pugi::xml_node knoten)
{
    std::vector<pugi::xml_node> kinder;
    for (pugi::xml_node k = knoten.first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_element) kinder.push_back(k);
    return kinder;
}

std::string Klein(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The encoding the XML declaration names, in lower case; "" without one.
std::string DeklarierteKodierung(std::string_view bytes)
{
    if (bytes.substr(0, 5) != "<?xml") return {};
    const std::size_t ende = bytes.find("?>");
    const std::string_view deklaration = bytes.substr(0, ende);
    const std::size_t pos = deklaration.find("encoding");
    if (pos == std::string_view::npos) return {};
    std::size_t i = pos + 8;
    while (i < deklaration.size() && (deklaration[i] == ' ' || deklaration[i] == '=')) ++i;
    if (i >= deklaration.size() || (deklaration[i] != '"' && deklaration[i] != '\'')) return {};
    const char quote = deklaration[i];
    const std::size_t schluss = deklaration.find(quote, i + 1);
    if (schluss == std::string_view::npos) return {};
    return Klein(std::string(deklaration.substr(i + 1, schluss - i - 1)));
}

// Parses the bytes. A Latin-1 declaration is honoured with Windows-1252 for 0x80..0x9F, as files
// from Windows editors carry them; a file without a declaration, or declared UTF-8, that is no valid
// UTF-8 is taken the same way. Other declared encodings are left to the parser.
pugi::xml_parse_result Parsen(pugi::xml_document& dokument, std::string_view bytes)
{
    constexpr unsigned optionen = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const std::string kodierung = DeklarierteKodierung(bytes);
    const bool latin1 = kodierung == "iso-8859-1" || kodierung == "iso8859-1" || kodierung == "latin1" ||
                        kodierung == "latin-1" || kodierung == "windows-1252" || kodierung == "cp1252" ||
                        kodierung == "us-ascii";
    const bool utf8 = kodierung.empty() || kodierung == "utf-8" || kodierung == "utf8";
    if (latin1 || (utf8 && !GueltigesUtf8(bytes))) {
        const std::string text = Windows1252AlsUtf8(bytes);
        return dokument.load_buffer(text.data(), text.size(), optionen, pugi::encoding_utf8);
    }
    return dokument.load_buffer(bytes.data(), bytes.size(), optionen, utf8 ? pugi::encoding_utf8 : pugi::encoding_auto);
}

// The parser's own descriptions are English; a pupil reads what is wrong in German.
const char* XmlFehlertext(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_no_document_element: return "kein XML-Inhalt";
    case pugi::status_unrecognized_tag: return "ungültige Markierung";
    case pugi::status_bad_pi: return "fehlerhafte Verarbeitungsanweisung";
    case pugi::status_bad_comment: return "fehlerhafter Kommentar";
    case pugi::status_bad_cdata: return "fehlerhafter CDATA-Abschnitt";
    case pugi::status_bad_doctype: return "fehlerhafte Dokumenttyp-Angabe";
    case pugi::status_bad_pcdata: return "fehlerhafter Text";
    case pugi::status_bad_start_element: return "fehlerhaftes Start-Tag";
    case pugi::status_bad_attribute: return "fehlerhaftes Attribut";
    case pugi::status_bad_end_element: return "fehlerhaftes End-Tag";
    case pugi::status_end_element_mismatch: return "End-Tag passt nicht zum Start-Tag, oder es fehlt";
    case pugi::status_out_of_memory: return "zu wenig Speicher";
    default: return "nicht lesbar";
    }
}

int Ganzzahl(const TXmlElement& element, const char* name)
{
    return StrAlsGanzzahl(element.Attribut(name));
}

// Width and Height: absent or empty means the minimum; applied when greater than 0.
int Groesse(const TXmlElement& element, const char* name)
{
    const std::string text = element.Attribut(name);
    return text.empty() ? 0 : StrAlsGanzzahl(text);
}

std::vector<std::string> Eintraege(const std::string& liste)
{
    std::vector<std::string> eintraege;
    if (liste.empty()) return eintraege;
    std::size_t anfang = 0;
    for (std::size_t pos; (pos = liste.find(';', anfang)) != std::string::npos; anfang = pos + 1)
        eintraege.push_back(liste.substr(anfang, pos - anfang));
    eintraege.push_back(liste.substr(anfang));
    return eintraege;
}

// "Konstante Nr. 12" for K12: the type name and the trailing digits of the identifier.
std::string Beschreibung(int typ, const std::string& bezeichner)
{
    std::size_t ziffern = bezeichner.size();
    while (ziffern > 0 && std::isdigit(static_cast<unsigned char>(bezeichner[ziffern - 1]))) --ziffern;
    return Typname(typ) + " Nr. " + Zitat(bezeichner.substr(ziffern));
}

// A pixel size from the file, kept to what a sheet can show (and what the layout arithmetic can
// add to without overflow).
int Begrenzt(int wert, int minimum) { return std::clamp(wert, minimum, std::max(minimum, 100000)); }

// After a failed load nothing of the model stays: the circuit is emptied (which also forgets the
// file name, so that "speichern" cannot write the empty model over the file that failed to load),
// the extra graphics windows close and the built-in plots are cleared.
void Aufraeumen(TDokument& dokument, TModellUmgebung& umgebung)
{
    TSchaltung& schaltung = dokument.Schaltung();
    schaltung.AllesLoeschen();
    Fensterliste(schaltung).AlleZuruecksetzen(schaltung);
    umgebung.LadefehlerAufraeumen();
    dokument.VerlaufLoeschen(); // the empty model is nothing to save
}

// One input's wiring: a source position, and the output number.
struct TQuelle {
    int position = 0;
    int ausgang = 1;
};

class TLeser {
public:
    TLeser(const std::string& datei, TDokument& dokument, TModellUmgebung& umgebung)
        : datei_(datei), dokument_(dokument), schaltung_(dokument.Schaltung()), umgebung_(umgebung)
    {
    }

    void Lesen(std::string_view bytes)
    {
        // The model's file: blocks find the files that travel with it in its folder.
        dokument_.DateiSetzen(datei_);
        pugi::xml_document dokument;
        const pugi::xml_parse_result ergebnis = Parsen(dokument, bytes);
        if (!ergebnis)
            Abbruch(datei_ + " ist keine gültige Simulation-Datei: " + XmlFehlertext(ergebnis.status) + " (Zeichen " +
                    std::to_string(ergebnis.offset) + ")");
        const pugi::xml_node wurzel = dokument.document_element();
        if (std::string_view(wurzel.name()) != "Simulation") Abbruch(datei_ + " ist keine gültige Simulation-Datei");

        const std::vector<pugi::xml_node> abschnitte = Elementkinder(wurzel);
        const auto abschnitt = [&](std::size_t i, std::string_view name) {
            return i < abschnitte.size() && name == abschnitte[i].name() ? abschnitte[i] : pugi::xml_node();
        };
        try {
            if (const pugi::xml_node grafik = abschnitt(0, "GrafikFormulare")) {
                const TLaufEinstellungen& e = dokument_.Laufeinstellungen();
                GrafikFormulareLesen(Fensterliste(schaltung_), TXmlElement(grafik), OrdnerVon(datei_), e.tAnfang, e.tEnde);
                umgebung_.GrafikFensterGeladen();
            }
            // Also when the file has no settings: nothing of the previous model's settings stays.
            Massstab().SchriftGroesse = 8;
            dokument_.Modelleinstellungen().DokGleichnamig = true;
            if (const pugi::xml_node einstellungen = abschnitt(1, "Einstellungen")) EinstellungenLesen(einstellungen);
        } catch (const std::exception& fehler) {
            Abbruch(Meldungstext(fehler) + "\n\rModell fehlerhaft gespeichert");
        }
        if (const pugi::xml_node schaltung = abschnitt(2, "Schaltung")) {
            const TSchaltung::TSammeln sammeln(schaltung_);
            SchaltungLesen(schaltung);
        }
        // A missing data file leaves its block without data, not the user without the model.
        for (const auto& block : schaltung_.Elemente()) {
            try {
                block->Geladen(datei_);
            } catch (const std::exception& fehler) {
                schaltung_.Melden(fehler.what());
            }
        }

        umgebung_.ModellGeladen();
        schaltung_.Nummerieren();
        dokument_.VerlaufLoeschen(); // reading is no edit: the model equals its file
        // Each bar window gets a result column per bar-graph block that draws into it.
        for (const auto& fenster : Fensterliste(schaltung_).Fenster())
            if (auto* balken = dynamic_cast<TBalkenGrafikFenster*>(fenster.get())) balken->TabelleVorbereiten(schaltung_);
    }

private:
    void EinstellungenLesen(pugi::xml_node knoten)
    {
        const TXmlElement element(knoten);
        TLaufEinstellungen& e = dokument_.Laufeinstellungen();
        const auto pflicht = [&](const char* name) {
            if (!element.HatAttribut(name)) throw EFehler("Einstellung " + std::string(name) + " fehlt");
            return element.Attribut(name);
        };
        e.tAnfang = pflicht("tAnfang");
        e.tEnde = pflicht("tEnde");
        e.deltaT = pflicht("deltaT");
        THaupttabelle& tabelle = Haupttabelle(schaltung_);
        tabelle.TriggerEdit.SetzeText(pflicht("Trigger"));
        if (element.HatAttribut("TabTMin")) tabelle.TabelleTMinEdit.SetzeText(element.Attribut("TabTMin"));
        if (element.HatAttribut("TabTMax")) tabelle.TabelleTMaxEdit.SetzeText(element.Attribut("TabTMax"));
        e.Sekunden = element.Attribut("SekundenCB") == "checked";
        tabelle.SetzeAutomatisch(element.Attribut("TabellenTAutomatischCB") == "checked", e.tAnfang, e.tEnde);

        TModelleinstellungen& g = dokument_.Modelleinstellungen();
        for (pugi::xml_node kind : Elementkinder(knoten)) {
            const std::string_view name = kind.name();
            const std::string text = kind.child_value();
            if (name == "RichtungsFeld" || name == "VektorFeld") {
                FeldLesen(Felder(schaltung_), TXmlElement(kind));
            } else if (name == "Dokumentation") {
                g.DokGleichnamig = false;
                g.DokName = text;
            } else if (name == "SchriftGroesse") {
                // The range of the settings dialog; block sizes are computed from it.
                Massstab().SchriftGroesse = std::clamp(StrAlsGanzzahl(text), 8, 12);
                umgebung_.SchriftGroesseGesetzt();
            } else if (name == "GraphPenWidth") {
                g.GraphStrichstaerke = std::clamp(StrAlsGanzzahl(text), 1, 20);
            }
        }
    }

    void SchaltungLesen(pugi::xml_node knoten)
    {
        const std::vector<pugi::xml_node> elemente = Elementkinder(knoten);
        if (elemente.size() > MaxElemente)
            Abbruch("Das Modell hat " + std::to_string(elemente.size()) + " Elemente, höchstens " + std::to_string(MaxElemente) +
                    " sind möglich\n\rModell fehlerhaft gespeichert");
        // The block of each element by its position; none where the Typ is unknown, which still
        // counts for the positions in Sources.
        std::vector<TBauElement*> bloecke(elemente.size(), nullptr);
        for (std::size_t p = 0; p < elemente.size(); ++p) bloecke[p] = BlockLesen(TXmlElement(elemente[p]));

        // Check every wiring before any is made: a bad entry is a load error of its block.
        std::vector<std::vector<TQuelle>> quellen(elemente.size());
        for (std::size_t p = 0; p < elemente.size(); ++p) {
            if (!bloecke[p] || bloecke[p]->AnzahlEingaenge == 0) continue;
            try {
                quellen[p] = QuellenLesen(*bloecke[p], TXmlElement(elemente[p]).Text("Sources"), bloecke);
            } catch (const std::exception& fehler) {
                BlockFehler(fehler, Beschreibung(bloecke[p]->Typ, bloecke[p]->TypLabel.Bezeichner));
            }
        }
        // A refused connection (a self-dependency) propagates with its own message.
        std::vector<TVerbindung> verbindungen;
        for (std::size_t p = 0; p < elemente.size(); ++p)
            for (std::size_t k = 0; k < quellen[p].size(); ++k) {
                const TQuelle& q = quellen[p][k];
                if (q.position == 0 || !bloecke[static_cast<std::size_t>(q.position - 1)]) continue;
                TBauElement& quelle = *bloecke[static_cast<std::size_t>(q.position - 1)];
                verbindungen.push_back({bloecke[p], static_cast<int>(k) + 1, quelle.Ausgaenge[static_cast<std::size_t>(q.ausgang)].get()});
            }
        schaltung_.Verdrahten(verbindungen);
    }

    TBauElement* BlockLesen(const TXmlElement& element)
    {
        std::string beschreibung = "Modell";
        try {
            const int typ = Ganzzahl(element, "Typ");
            if (!BlocktypBekannt(typ)) return nullptr;
            const std::string bezeichner = element.Attribut("Bezeichner");
            beschreibung = Beschreibung(typ, bezeichner);
            // Identifiers appear in every message about their block.
            if (bezeichner.size() > MaxBezeichnerlaenge)
                throw EFehler("Bezeichner mit " + std::to_string(bezeichner.size()) + " Zeichen, höchstens " +
                              std::to_string(MaxBezeichnerlaenge) + " sind möglich");
            const int x = Ganzzahl(element, "X");
            const int y = Ganzzahl(element, "Y");
            const int breite = Groesse(element, "Width");
            const int hoehe = Groesse(element, "Height");
            std::unique_ptr<TBauElement> block = BlockErzeugen(typ, x, y, bezeichner);
            // A function gets as many inputs as its wiring lists (at most ten).
            if (Elementtyp(typ).EingaengeWachsen) {
                const int anzahl = static_cast<int>(std::min<std::size_t>(Eintraege(element.Text("Sources")).size(),
                                                                           TBauElement::MaxEingaenge));
                while (block->AnzahlEingaenge < anzahl) block->NeuerEingang();
            }
            block->Laden(element);
            // The stored size after the inputs and the text, which may have grown the minimum.
            if (breite > 0) block->Breite = Begrenzt(breite, block->MinBreite);
            if (hoehe > 0) block->Hoehe = Begrenzt(hoehe, block->MinHoehe);
            block->Resizing();
            return &schaltung_.Hinzufuegen(std::move(block));
        } catch (const std::exception& fehler) {
            BlockFehler(fehler, beschreibung);
        }
    }

    std::vector<TQuelle> QuellenLesen(const TBauElement& block, const std::string& liste,
                                      const std::vector<TBauElement*>& bloecke)
    {
        const std::vector<std::string> eintraege = Eintraege(liste);
        if (static_cast<int>(eintraege.size()) > block.AnzahlEingaenge)
            throw EFehler("Sources nennt " + std::to_string(eintraege.size()) + " Quellen für " +
                          std::to_string(block.AnzahlEingaenge) + " Eingänge");
        std::vector<TQuelle> quellen;
        for (const std::string& eintrag : eintraege) {
            TQuelle q;
            const std::size_t punkt = eintrag.find('.');
            std::int32_t position = 0, ausgang = 1;
            if (!TextAlsGanzzahl(eintrag.substr(0, punkt), position) || position < 0 ||
                (punkt != std::string::npos && !TextAlsGanzzahl(eintrag.substr(punkt + 1), ausgang)))
                throw EFehler("'" + Zitat(eintrag) + "' ist keine gültige Quelle");
            if (static_cast<std::size_t>(position) > bloecke.size())
                throw EFehler("Quelle " + Zitat(eintrag) + ": es gibt kein Element Nr. " + std::to_string(position));
            if (position > 0) {
                const TBauElement* quelle = bloecke[static_cast<std::size_t>(position - 1)];
                if (quelle && (ausgang < 1 || ausgang > quelle->AnzahlAusgaenge))
                    throw EFehler("Quelle " + Zitat(eintrag) + ": " + quelle->TypLabel.Typname + " " +
                                  quelle->TypLabel.Bezeichner + " hat keinen Ausgang " + std::to_string(ausgang));
                q.position = position;
                q.ausgang = ausgang;
            }
            quellen.push_back(q);
        }
        return quellen;
    }

    [[noreturn]] void BlockFehler(const std::exception& fehler, const std::string& beschreibung)
    {
        Abbruch(Meldungstext(fehler) + "\n\r" + beschreibung + " fehlerhaft gespeichert");
    }

    [[noreturn]] void Abbruch(const std::string& meldung)
    {
        Aufraeumen(dokument_, umgebung_);
        throw EFehler(meldung);
    }

    const std::string& datei_;
    TDokument& dokument_;
    TSchaltung& schaltung_;
    TModellUmgebung& umgebung_;
};

} // namespace

void ModellLesen(std::string_view bytes, const std::string& datei, TDokument& dokument, TModellUmgebung& umgebung)
{
    TLeser(datei, dokument, umgebung).Lesen(bytes);
}

void Laden(const std::string& datei, TDokument& dokument, TModellUmgebung& umgebung)
{
    std::string inhalt;
    try {
        inhalt = DateiLesen(datei, MaxModellgroesse);
    } catch (const EFehler&) {
        Aufraeumen(dokument, umgebung);
        throw;
    }
    ModellLesen(inhalt, datei, dokument, umgebung);
}

} // namespace sim
