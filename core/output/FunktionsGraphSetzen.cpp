#include "output/FunktionsGraphSetzen.h"

#include "base/Dateipfade.h"
#include "base/Fehler.h"

namespace sim {

TFunktionsGraphSetzen::TFunktionsGraphSetzen(TFunktionsGraph& block, TFunktionsGraph::TStand neu, std::string name)
    : block_(&block), neu_(std::move(neu)), name_(std::move(name))
{
}

bool TFunktionsGraphSetzen::Ausfuehren(TDokument&)
{
    alt_ = block_->Stand();
    if (alt_ == neu_) return false;
    block_->StandSetzen(neu_);
    return true;
}

void TFunktionsGraphSetzen::Zuruecknehmen(TDokument&) { block_->StandSetzen(alt_); }

std::unique_ptr<TBefehl> AufnahmeSetzen(TFunktionsGraph& block, bool aufnahme)
{
    TFunktionsGraph::TStand stand = block.Stand();
    stand.Aufnahme = aufnahme;
    return std::make_unique<TFunktionsGraphSetzen>(block, std::move(stand), aufnahme ? "Aufnahme an" : "Aufnahme aus");
}

std::unique_ptr<TBefehl> AufnahmedateiSetzen(TFunktionsGraph& block, const std::string& name)
{
    if (name.find_first_of("/\\") != std::string::npos)
        throw EFehler("Graph " + block.TypLabel.Bezeichner + ": der Dateiname " + name +
                      " darf keinen Ordner enthalten; die Aufnahme wird im Ordner des Modells gespeichert.");
    TFunktionsGraph::TStand stand = block.Stand();
    const bool leer = name.find_first_not_of(' ') == std::string::npos;
    stand.Datei = leer ? std::string(TFunktionsGraph::KeineDatei) : MitEndung(name, ".dat");
    return std::make_unique<TFunktionsGraphSetzen>(block, std::move(stand), "Dateiname von");
}

std::unique_ptr<TBefehl> GraphUebernehmen(TFunktionsGraph& block, const TGraphdaten& daten, const std::string& datei)
{
    TFunktionsGraph::TStand stand = block.Stand();
    stand.Daten = daten;
    stand.Datei = DateinameVon(datei);
    stand.Verzeichnis = OrdnerVon(datei);
    return std::make_unique<TFunktionsGraphSetzen>(block, std::move(stand), "Übernehmen in");
}

} // namespace sim
