#include "persistence/Modelldatei.h"

#include "base/Dateipfade.h"
#include "base/Dateiwerte.h"
#include "base/Massstab.h"
#include "model/Elementtypen.h"
#include "model/Dokument.h"
#include "output/Felder.h"
#include "output/Grafikfenster.h"
#include "output/Haupttabelle.h"
#include "persistence/Grafikabschnitt.h"
#include "base/Zeichensatz.h"

#include <algorithm>
#include <unordered_map>

namespace sim {

namespace {

// A part the document never made is as a new one would be.
template <class T> const T& TeilOderVorgabe(const TDokument& dokument)
{
    static const T vorgabe;
    const T* teil = dokument.Schaltung().Teile.Vorhanden<T>();
    return teil ? *teil : vorgabe;
}

// The fields only for the whole model, not for a copied selection of blocks.
void EinstellungenSchreiben(std::vector<std::string>& zeilen, const TDokument& dokument, bool mitFeldern)
{
    const TLaufEinstellungen& e = dokument.Laufeinstellungen();
    std::string start = "<Einstellungen" + XmlAttribut("tAnfang", e.tAnfang) + XmlAttribut("tEnde", e.tEnde) +
                        XmlAttribut("deltaT", e.deltaT);
    if (e.Sekunden) start += XmlAttribut("SekundenCB", "checked");
    const THaupttabelle& tabelle = TeilOderVorgabe<THaupttabelle>(dokument);
    if (tabelle.Automatisch) start += XmlAttribut("TabellenTAutomatischCB", "checked");
    start += XmlAttribut("Trigger", tabelle.TriggerEdit.Text()) + XmlAttribut("TabTMin", tabelle.TabelleTMinEdit.Text()) +
             XmlAttribut("TabTMax", tabelle.TabelleTMaxEdit.Text()) + ">";
    zeilen.push_back(start);
    if (const TFelder* felder = dokument.Schaltung().Teile.Vorhanden<TFelder>(); felder && mitFeldern) FelderSchreiben(*felder, zeilen);
    const TModelleinstellungen& g = dokument.Modelleinstellungen();
    if (!g.DokGleichnamig) zeilen.push_back(KindZeile("Dokumentation", g.DokName));
    zeilen.push_back(KindZeile("SchriftGroesse", std::to_string(Massstab().SchriftGroesse)));
    zeilen.push_back(KindZeile("GraphPenWidth", std::to_string(g.GraphStrichstaerke)));
    zeilen.push_back("</Einstellungen>");
}

// "1;0;4.2": the 1-based position among `bloecke` of each input's source block, ".n" when that
// block has more than one output, "0" for an open input (or one fed from outside `bloecke`).
std::string Quellenliste(const std::unordered_map<const TBauElement*, int>& positionen, const TBauElement& block)
{
    std::string liste;
    for (int k = 1; k <= block.AnzahlEingaenge; ++k) {
        if (k > 1) liste += ';';
        const TAusgang* quelle = block.Eingaenge[static_cast<std::size_t>(k)]->Quelle();
        const auto stelle = quelle ? positionen.find(&quelle->Besitzer()) : positionen.end();
        const int position = stelle == positionen.end() ? 0 : stelle->second;
        liste += std::to_string(position);
        if (position > 0 && quelle->Besitzer().AnzahlAusgaenge > 1) liste += "." + std::to_string(quelle->Nummer);
    }
    return liste;
}

// The file's lines with the circuit section made of `bloecke`, and the windows when `fenster`.
std::vector<std::string> Zeilen(const TDokument& dokument, const std::string& datei, const std::vector<const TBauElement*>& bloecke,
                                bool fenster)
{
    std::vector<std::string> zeilen = {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", "<Simulation>",
                                       "<GrafikFormulare>"};
    if (fenster) GrafikFormulareSchreiben(TeilOderVorgabe<TFensterliste>(dokument), OrdnerVon(datei), zeilen);
    zeilen.push_back("</GrafikFormulare>");
    zeilen.emplace_back();
    EinstellungenSchreiben(zeilen, dokument, fenster);
    zeilen.emplace_back();
    zeilen.push_back("<Schaltung>");
    std::unordered_map<const TBauElement*, int> positionen;
    for (std::size_t i = 0; i < bloecke.size(); ++i) positionen.emplace(bloecke[i], static_cast<int>(i) + 1);
    for (const TBauElement* block : bloecke) {
        // The block writes its start line and children; the circuit adds the wiring and the end tag.
        block->Store(zeilen);
        if (block->AnzahlEingaenge > 0) zeilen.push_back("    <Sources>" + Quellenliste(positionen, *block) + "</Sources>");
        zeilen.push_back("  </" + XmlName(block->Typ) + ">");
        zeilen.emplace_back();
    }
    zeilen.push_back("</Schaltung>");
    zeilen.push_back("</Simulation>");
    return zeilen;
}

std::string AlsDateitext(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const std::string& zeile : zeilen) {
        text += Utf8AlsLatin1(zeile);
        text += "\r\n";
    }
    return text;
}

} // namespace

// Everything the file holds is the document's now; the windows' hooks add nothing to it.
std::vector<std::string> ModellZeilen(const TDokument& dokument, const TModellUmgebung& /*umgebung*/, const std::string& datei)
{
    std::vector<const TBauElement*> bloecke;
    for (const auto& block : dokument.Schaltung().Elemente()) bloecke.push_back(block.get());
    return Zeilen(dokument, datei, bloecke, true);
}

std::string ModellText(const TDokument& dokument, const TModellUmgebung& umgebung, const std::string& datei)
{
    return AlsDateitext(ModellZeilen(dokument, umgebung, datei));
}

std::string FragmentText(const TDokument& dokument, const std::vector<const TBauElement*>& bloecke)
{
    // In circuit order, so that a paste keeps the order the blocks had.
    std::vector<const TBauElement*> geordnet;
    for (const auto& block : dokument.Schaltung().Elemente())
        if (std::find(bloecke.begin(), bloecke.end(), block.get()) != bloecke.end()) geordnet.push_back(block.get());
    return AlsDateitext(Zeilen(dokument, dokument.Datei(), geordnet, false));
}

std::string ModellText(const TDokument& dokument)
{
    const TModellUmgebung ohneFenster;
    return ModellText(dokument, ohneFenster, dokument.Datei());
}

} // namespace sim
