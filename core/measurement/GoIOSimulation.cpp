#include "measurement/GoIOSimulation.h"

#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "measurement/Messumgebung.h"

#include <algorithm>
#include <cstring>

namespace sim {

TGoIOSimulation::TGoIOSimulation(TMessUmgebung& uhr) : uhr_(uhr) {}

void TGoIOSimulation::Anstecken(TVirtuellesGeraet geraet)
{
    if (!geraet.Rohwert) geraet.Rohwert = [](long long) { return 2048; };
    Zustand z;
    z.Geraet = std::move(geraet);
    geraete_.push_back(std::move(z));
}

int TGoIOSimulation::Init()
{
    Protokoll.push_back("Init");
    if (Gesperrt) return -1;
    initialisiert_ = true;
    return 0;
}

int TGoIOSimulation::Uninit()
{
    Protokoll.push_back("Uninit");
    if (!initialisiert_) {
        ++fehlgriffe_;
        return -1;
    }
    initialisiert_ = false;
    for (Zustand& z : geraete_) z.Offen = z.Misst = false;
    handles_.clear();
    return 0;
}

TGoIOSimulation::Zustand* TGoIOSimulation::Zu(TGoIOHandle sensor)
{
    const auto h = handles_.find(reinterpret_cast<std::uintptr_t>(sensor));
    if (h == handles_.end() || !initialisiert_) {
        ++fehlgriffe_;
        return nullptr;
    }
    Zustand& z = geraete_[h->second];
    Genommen(z);
    return &z;
}

// Measurement n is taken one period after measurement n - 1, the first one period after the start.
long long TGoIOSimulation::Genommen(Zustand& z)
{
    if (z.Misst) z.Genommen = (uhr_.Uhr() - z.Start) / z.PeriodeMs;
    if (z.Geraet.AbziehenNach >= 0 && z.Genommen >= z.Geraet.AbziehenNach) {
        z.Genommen = z.Geraet.AbziehenNach;
        z.Misst = false;
        z.Abgezogen = true;
    }
    return z.Genommen;
}

int TGoIOSimulation::UpdateListOfAvailableDevices(int vendorId, int productId)
{
    Protokoll.push_back("UpdateListOfAvailableDevices " + std::to_string(vendorId) + " " + std::to_string(productId));
    if (!initialisiert_) ++fehlgriffe_;
    liste_.clear();
    for (const Zustand& z : geraete_)
        if (vendorId == GoIOVendorID && z.Geraet.ProductID == productId && !z.Abgezogen) liste_.push_back(z.Geraet.Name);
    return static_cast<int>(liste_.size());
}

int TGoIOSimulation::GetNthAvailableDeviceName(char* name, int laenge, int vendorId, int productId, int n)
{
    Protokoll.push_back("GetNthAvailableDeviceName " + std::to_string(vendorId) + " " + std::to_string(productId) + " " +
                        std::to_string(n));
    if (!initialisiert_ || !name || laenge <= 0) {
        ++fehlgriffe_;
        return -1;
    }
    if (n < 0 || n >= static_cast<int>(liste_.size())) return -1;
    const std::string& quelle = liste_[static_cast<std::size_t>(n)];
    const std::size_t anzahl = std::min(quelle.size(), static_cast<std::size_t>(laenge - 1));
    std::memcpy(name, quelle.data(), anzahl);
    name[anzahl] = '\0';
    return 0;
}

TGoIOHandle TGoIOSimulation::Sensor_Open(const char* name, int vendorId, int productId, int /*striktePruefung*/)
{
    Protokoll.push_back(std::string("Sensor_Open ") + (name ? name : ""));
    if (!initialisiert_ || !name) {
        ++fehlgriffe_;
        return nullptr;
    }
    for (std::size_t i = 0; i < geraete_.size(); ++i) {
        Zustand& z = geraete_[i];
        if (z.Geraet.Name != name || z.Geraet.ProductID != productId || vendorId != GoIOVendorID) continue;
        // A device opened twice, unplugged or faulty does not open.
        if (z.Offen || z.Abgezogen || z.Geraet.OeffnenScheitert) return nullptr;
        z.Offen = true;
        z.Misst = false;
        const std::uintptr_t handle = naechsterHandle_++;
        handles_[handle] = i;
        return reinterpret_cast<TGoIOHandle>(handle);
    }
    return nullptr;
}

int TGoIOSimulation::Sensor_Close(TGoIOHandle sensor)
{
    Protokoll.push_back("Sensor_Close");
    Zustand* z = Zu(sensor);
    if (!z) return -1;
    z->Offen = false;
    z->Misst = false;
    handles_.erase(reinterpret_cast<std::uintptr_t>(sensor));
    return 0;
}

int TGoIOSimulation::Sensor_SetMeasurementPeriod(TGoIOHandle sensor, double sekunden, int /*timeoutMs*/)
{
    Protokoll.push_back("SetMeasurementPeriod " + ZahlAlsText(sekunden));
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return -1;
    float kuerzeste = 0;
    std::memcpy(&kuerzeste, z->Geraet.Record.data() + 44, sizeof kuerzeste);
    const long long gewuenscht = Runde(static_cast<long double>(sekunden) * 1000);
    const long long moeglich = Runde(static_cast<long double>(kuerzeste) * 1000);
    z->PeriodeMs = static_cast<int>(std::clamp<long long>(std::max(gewuenscht, moeglich), 1, 1000000000));
    return 0;
}

int TGoIOSimulation::Sensor_SendCmdAndGetResponse(TGoIOHandle sensor, unsigned char befehl, const void* /*parameter*/,
                                                  int /*parameterLaenge*/, void* antwort, int* antwortLaenge,
                                                  int /*timeoutMs*/)
{
    Protokoll.push_back("SendCmd " + std::to_string(befehl));
    Zustand* z = Zu(sensor);
    if (!z) return -1;
    if (!antwort || !antwortLaenge) {
        ++fehlgriffe_;
        return -1;
    }
    if (z->Abgezogen) return -1;
    switch (befehl) {
    case GoIOBefehlStart:
        z->Misst = true;
        z->Start = uhr_.Uhr();
        z->Genommen = 0;
        z->Gelesen = 0;
        *antwortLaenge = 0;
        return 0;
    case GoIOBefehlStopp:
        z->Misst = false;
        *antwortLaenge = 0;
        return 0;
    case GoIOBefehlPeriode: {
        if (*antwortLaenge < 4) return -1;
        const std::int32_t periode = z->PeriodeMs;
        std::memcpy(antwort, &periode, sizeof periode);
        *antwortLaenge = 4;
        return 0;
    }
    default: return -1;
    }
}

int TGoIOSimulation::Sensor_ClearIO(TGoIOHandle sensor)
{
    Protokoll.push_back("ClearIO");
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return -1;
    z->Gelesen = z->Genommen;
    return 0;
}

int TGoIOSimulation::Sensor_GetNumMeasurementsAvailable(TGoIOHandle sensor)
{
    Protokoll.push_back("GetNumMeasurementsAvailable");
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return -1;
    return static_cast<int>(std::min<long long>(z->Genommen - z->Gelesen, 1 << 30));
}

int TGoIOSimulation::Sensor_ReadRawMeasurements(TGoIOHandle sensor, std::int32_t* werte, int maxAnzahl)
{
    Protokoll.push_back("ReadRawMeasurements " + std::to_string(maxAnzahl));
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return -1;
    if (!werte && maxAnzahl > 0) {
        ++fehlgriffe_;
        return -1;
    }
    const long long anzahl = std::clamp<long long>(z->Genommen - z->Gelesen, 0, std::max(maxAnzahl, 0));
    for (long long i = 0; i < anzahl; ++i) werte[i] = z->Geraet.Rohwert(z->Gelesen + 1 + i);
    z->Gelesen += anzahl;
    return static_cast<int>(anzahl);
}

std::int32_t TGoIOSimulation::Sensor_GetLatestRawMeasurement(TGoIOHandle sensor)
{
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return 0;
    return z->Geraet.Rohwert(z->Genommen);
}

double TGoIOSimulation::Sensor_ConvertToVoltage(TGoIOHandle sensor, std::int32_t rohwert)
{
    Zustand* z = Zu(sensor);
    if (!z) return 0;
    return rohwert * z->Geraet.VoltProEinheit + z->Geraet.VoltNull;
}

int TGoIOSimulation::Sensor_DDSMem_GetRecord(TGoIOHandle sensor, unsigned char* record)
{
    Protokoll.push_back("GetRecord");
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return -1;
    if (!record) {
        ++fehlgriffe_;
        return -1;
    }
    std::memcpy(record, z->Geraet.Record.data(), z->Geraet.Record.size());
    return 0;
}

int TGoIOSimulation::Sensor_DDSMem_SetAveraging(TGoIOHandle sensor, unsigned char mittelwert)
{
    Protokoll.push_back("SetAveraging " + std::to_string(mittelwert));
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return -1;
    z->Geraet.Record[43] = mittelwert;
    return 0;
}

int TGoIOSimulation::Sensor_DDSMem_SetMinSamplePeriod(TGoIOHandle sensor, float sekunden)
{
    Protokoll.push_back("SetMinSamplePeriod " + ZahlAlsText(sekunden, 7));
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return -1;
    std::memcpy(z->Geraet.Record.data() + 44, &sekunden, sizeof sekunden);
    return 0;
}

int TGoIOSimulation::Sensor_DDSMem_SetCalibrationEquation(TGoIOHandle sensor, char gleichung)
{
    Protokoll.push_back("SetCalibrationEquation " + std::to_string(static_cast<unsigned char>(gleichung)));
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return -1;
    z->Geraet.Record[58] = static_cast<unsigned char>(gleichung);
    return 0;
}

int TGoIOSimulation::Sensor_DDSMem_SetActiveCalPage(TGoIOHandle sensor, unsigned char seite)
{
    Protokoll.push_back("SetActiveCalPage " + std::to_string(seite));
    Zustand* z = Zu(sensor);
    if (!z || z->Abgezogen) return -1;
    // A page beyond the highest index the record names does not exist.
    if (seite > z->Geraet.Record[69]) return -1;
    z->Geraet.Record[70] = seite;
    return 0;
}

} // namespace sim
