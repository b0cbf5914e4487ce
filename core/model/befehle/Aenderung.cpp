#include "model/befehle/Aenderung.h"

#include "model/Dokument.h"

#include <memory>

namespace sim {

TAenderung::TAenderung(std::string name, TSetzen neu, TSetzen alt, std::string gruppe, bool imLauf)
    : name_(std::move(name)), neu_(std::move(neu)), alt_(std::move(alt)), gruppe_(std::move(gruppe)), imLauf_(imLauf)
{
}

bool TAenderung::Ausfuehren(TDokument& dokument)
{
    neu_(dokument);
    return true;
}

void TAenderung::Zuruecknehmen(TDokument& dokument) { alt_(dokument); }

bool TAenderung::Aufnehmen(const TBefehl& naechster)
{
    const auto* aenderung = dynamic_cast<const TAenderung*>(&naechster);
    if (gruppe_.empty() || !aenderung || aenderung->gruppe_ != gruppe_) return false;
    neu_ = aenderung->neu_;
    return true;
}

bool LaufeinstellungenSetzen(TDokument& dokument, const TLaufEinstellungen& neu)
{
    // Only what the model file keeps: the run switches beside them are no edit of the model.
    struct TGespeichert {
        std::string tAnfang, tEnde, deltaT;
        bool Sekunden;
        bool operator==(const TGespeichert&) const = default;
        static TGespeichert Von(const TLaufEinstellungen& e) { return {e.tAnfang, e.tEnde, e.deltaT, e.Sekunden}; }
        void Nach(TLaufEinstellungen& e) const
        {
            e.tAnfang = tAnfang;
            e.tEnde = tEnde;
            e.deltaT = deltaT;
            e.Sekunden = Sekunden;
        }
    };
    const TLaufEinstellungen& jetzt = dokument.Laufeinstellungen();
    const TGespeichert alt = TGespeichert::Von(jetzt), soll = TGespeichert::Von(neu);
    if (alt == soll) {
        dokument.Laufeinstellungen() = neu; // the switches only
        return false;
    }
    const TLaufEinstellungen& altE = jetzt;
    // Which field changed names the group: typing on in it is one edit, another field a new one.
    std::string gruppe = "Laufeinstellungen";
    for (TLauffeld f : {TLauffeld::deltaT, TLauffeld::tAnfang, TLauffeld::tEnde})
        if (FeldText(altE, f) != FeldText(neu, f)) gruppe += FeldName(f);
    dokument.Laufeinstellungen().GrafikNeu = neu.GrafikNeu;
    dokument.Laufeinstellungen().Debug = neu.Debug;
    dokument.Laufeinstellungen().DebugAb = neu.DebugAb;
    return dokument.Ausfuehren(std::make_unique<TAenderung>(
        "Einstellungen", [soll](TDokument& d) { soll.Nach(d.Laufeinstellungen()); },
        [alt](TDokument& d) { alt.Nach(d.Laufeinstellungen()); }, gruppe, true));
}

} // namespace sim
