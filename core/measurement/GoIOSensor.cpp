#include "measurement/GoIOSensor.h"

#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Eigenschaften.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

namespace sim {

bool GoIOAbbruch = false;

void GoIOWarten(TMessUmgebung& umgebung, int millisekunden) { Warten(umgebung, millisekunden, GoIOAbbruch); }

namespace {

const char* const HandleUngueltig = "Sensorhandle ungültig";
const char* const RecordNichtAbrufbar = "Sensor-Eigenschaften nicht abrufbar";

constexpr int AntwortPuffer = 400;   // zero-filled room for a command's answer
constexpr int AntwortLaenge = 100;   // the answer length the device is told
constexpr int LesePuffer = 3000;     // raw values read at most per chunk

std::string MitGrund(std::string text, const TGoIOSchnittstelle& bibliothek)
{
    const std::string grund = bibliothek.Grund();
    if (!grund.empty()) text += "\r" + grund;
    return text;
}

// Opens the sensor's device: its handle with one Anmelden held, or none with the reason in `fehler`.
TGoIOHandle Oeffnen(const TGoIOSensor& sensor, std::string& fehler)
{
    TGoIOSchnittstelle& bibliothek = sensor.Bibliothek();
    if (!bibliothek.Anmelden()) {
        fehler = KeinZugriffAufGoIOSensoren(bibliothek);
        return nullptr;
    }
    TGoIOHandle handle = bibliothek.Sensor_Open(sensor.DeviceName.c_str(), sensor.VendorID, sensor.ProductID, 1);
    if (!handle) {
        bibliothek.Abmelden();
        fehler = HandleUngueltig;
    }
    return handle;
}

// The device for a short access (the record, the property writes): the sensor's open handle, or
// the device opened for the access alone and closed at its end.
class TZugriff {
public:
    explicit TZugriff(const TGoIOSensor& sensor) : bibliothek_(sensor.Bibliothek()), handle_(sensor.SensorHandle)
    {
        if (!handle_) {
            handle_ = Oeffnen(sensor, fehler_);
            eigener_ = handle_ != nullptr;
        }
    }
    ~TZugriff()
    {
        if (!eigener_) return;
        bibliothek_.Sensor_Close(handle_);
        bibliothek_.Abmelden();
    }
    TZugriff(const TZugriff&) = delete;
    TZugriff& operator=(const TZugriff&) = delete;

    TGoIOHandle Handle() const { return handle_; }
    const std::string& Fehler() const { return fehler_; }

private:
    TGoIOSchnittstelle& bibliothek_;
    TGoIOHandle handle_;
    bool eigener_ = false;
    std::string fehler_;
};

std::optional<TGoIORecord> RecordLesen(const TZugriff& zugriff, TGoIOSchnittstelle& bibliothek, TMessUmgebung& umgebung)
{
    if (!zugriff.Handle()) {
        umgebung.Meldung(zugriff.Fehler());
        return std::nullopt;
    }
    TGoIORecord record{};
    if (bibliothek.Sensor_DDSMem_GetRecord(zugriff.Handle(), record.data()) < 0) {
        umgebung.Meldung(RecordNichtAbrufbar);
        return std::nullopt;
    }
    return record;
}

// Fixed with 4 decimals after rounding to 6 significant digits.
std::string VoltText(long double volt)
{
    long double gerundet = 0;
    if (!std::isfinite(volt) || !TextAlsZahl(ZahlAlsText(volt, 6), gerundet)) return ZahlAlsText(volt);
    return ZahlFest(gerundet, 4);
}

// The text of a row up to its first blank ("0.05 s" -> "0.05", "1 (linear ...)" -> "1").
std::string BisLeerzeichen(const std::string& text) { return text.substr(0, text.find(' ')); }

// A command without parameters; the answer lands in a zero-filled buffer.
std::array<unsigned char, AntwortPuffer> Befehl(TGoIOSchnittstelle& bibliothek, TGoIOHandle handle, unsigned char befehl)
{
    std::array<unsigned char, AntwortPuffer> antwort{};
    int laenge = AntwortLaenge;
    bibliothek.Sensor_SendCmdAndGetResponse(handle, befehl, nullptr, 0, antwort.data(), &laenge, GoIOTimeoutMs);
    return antwort;
}

int AlsInt(long long wert) { return static_cast<int>(std::clamp<long long>(wert, INT_MIN, INT_MAX)); }

} // namespace

std::string KeinZugriffAufSensor(const TGoIOSchnittstelle& bibliothek)
{
    return MitGrund("Kein Zugriff auf Sensor möglich;\randere GoIO-Anwendungen müssen zuerst beendet werden.", bibliothek);
}

std::string KeinZugriffAufGoIOSensoren(const TGoIOSchnittstelle& bibliothek)
{
    return MitGrund("Kein Zugriff auf GoIO-Sensoren möglich;\randere GoIO-Anwendungen müssen zuerst beendet werden.",
                    bibliothek);
}

TGoIOSensor::TGoIOSensor(TGoIOSchnittstelle& bibliothek, int vendorID, const std::string& deviceName, int productID,
                         TMessUmgebung* umgebung)
    : TSensor(umgebung), VendorID(vendorID), ProductID(productID), DeviceName(deviceName), bibliothek_(bibliothek)
{
}

TGoIOSensor::~TGoIOSensor() { Schliessen(); }

TGoIOHandle TGoIOSensor::Handle() const
{
    if (!SensorHandle) throw EFehler(HandleUngueltig);
    return SensorHandle;
}

void TGoIOSensor::Initialisieren()
{
    Schliessen();
    std::string fehler;
    SensorHandle = Oeffnen(*this, fehler);
    if (!SensorHandle) throw EFehler(fehler);
    Rohwerte.clear();
    TSensor::Initialisieren();
}

long double TGoIOSensor::Messen()
{
    const TGoIOHandle h = Handle();
    return bibliothek_.Sensor_ConvertToVoltage(h, bibliothek_.Sensor_GetLatestRawMeasurement(h));
}

long double TGoIOSensor::PeriodeLesen()
{
    const auto antwort = Befehl(bibliothek_, Handle(), GoIOBefehlPeriode);
    std::int32_t periode = 0;
    std::memcpy(&periode, antwort.data(), sizeof periode);
    return periode / 1000.0L;
}

void TGoIOSensor::Schliessen()
{
    if (!SensorHandle) return;
    bibliothek_.Sensor_Close(SensorHandle);
    SensorHandle = nullptr;
    bibliothek_.Abmelden();
}

void TGoIOSensor::Starten(int& periode)
{
    Initialisieren();
    GoIOAbbruch = false;
    const TGoIOHandle h = Handle();
    bibliothek_.Sensor_SetMeasurementPeriod(h, periode / 1000.0, GoIOTimeoutMs);
    periode = AlsInt(Runde(PeriodeLesen() * 1000));
    bibliothek_.Sensor_ClearIO(h);
    Befehl(bibliothek_, h, GoIOBefehlStart);
}

void TGoIOSensor::Stoppen()
{
    if (!SensorHandle) return;
    Befehl(bibliothek_, SensorHandle, GoIOBefehlStopp);
    Umrechnen();
    Schliessen();
}

void TGoIOSensor::Umrechnen()
{
    Liste.clear();
    const TGoIOHandle h = Handle();
    Liste.reserve(Rohwerte.size());
    for (std::int32_t roh : Rohwerte) Liste.push_back(VoltText(bibliothek_.Sensor_ConvertToVoltage(h, roh)));
}

bool TGoIOSensor::Sammeln(int periode, int dauer)
{
    // A chunk is the time the device takes for 300 measurements.
    const long long chunk = Runde(periode * 1200.0L / 4);
    if (chunk <= 0) return true;
    const long long gesamt = static_cast<long long>(dauer) + periode + 10;
    const long long schritte = gesamt / chunk + 1;
    long long vergangen = 0;
    std::vector<std::int32_t> puffer(LesePuffer);
    const TGoIOHandle h = Handle();
    for (long long i = 0; i < schritte && !GoIOAbbruch; ++i) {
        const long long warten = std::min(chunk, gesamt - vergangen);
        GoIOWarten(Umgebung(), AlsInt(warten));
        vergangen += warten;
        const int wartend = bibliothek_.Sensor_GetNumMeasurementsAvailable(h);
        if (wartend < 0) return false;
        if (wartend == 0) continue;
        const int gelesen = bibliothek_.Sensor_ReadRawMeasurements(h, puffer.data(), LesePuffer);
        if (gelesen < 0) return false;
        const auto neu = puffer.begin() + std::min(gelesen, LesePuffer);
        // The memo shows the values as their chunks come; Liste is made of them at the end.
        for (auto it = puffer.begin(); it != neu; ++it) Umgebung().MemoZeile(VoltText(bibliothek_.Sensor_ConvertToVoltage(h, *it)));
        Rohwerte.insert(Rohwerte.end(), puffer.begin(), neu);
    }
    return true;
}

void TGoIOSensor::Messreihe(int& periode, int& dauer)
{
    Liste.clear();
    bool verloren = false;
    try {
        Starten(periode);
        verloren = !Sammeln(periode, dauer);
    } catch (...) {
        Stoppen();
        throw;
    }
    Stoppen();
    if (verloren)
        Umgebung().Meldung("Der USB-Sensor " + GoIOProduktName(ProductID) +
                           " antwortet nicht mehr; die Messreihe wurde beendet.");
}

std::optional<TGoIORecord> TGoIOSensor::DDSLesen() const
{
    const TZugriff zugriff(*this);
    return RecordLesen(zugriff, bibliothek_, Umgebung());
}

void TGoIOSensor::GetEigenschaften(TEigenschaften& editor) const
{
    TSensor::GetEigenschaften(editor);
    editor.Schreiben("deviceName", DeviceName);
    editor.Schreiben("vendorID", std::to_string(VendorID));
    editor.Schreiben("productID", std::to_string(ProductID));
    if (const auto record = DDSLesen()) RecordZeilen(*record, editor);
}

bool TGoIOSensor::SetEigenschaften(const TEigenschaften& editor)
{
    bool ergebnis = TSensor::SetEigenschaften(editor);
    const char* const zeilen[] = {ZeileMittelwert, ZeileMessintervall, ZeileKalibrierung, ZeileKalibrierungsSeite};
    if (std::none_of(std::begin(zeilen), std::end(zeilen), [&](const char* z) { return editor.Enthaelt(z); }))
        return ergebnis;

    const TZugriff zugriff(*this);
    const auto record = RecordLesen(zugriff, bibliothek_, Umgebung());
    if (!record) return false;
    TEigenschaften geraet;
    RecordZeilen(*record, geraet);
    const auto geaendert = [&](const char* zeile) {
        return editor.Enthaelt(zeile) && editor.Lesen(zeile) != geraet.Lesen(zeile);
    };

    // Every changed text is read before the first write, so that a conversion error writes nothing.
    const bool mittelwertNeu = geaendert(ZeileMittelwert);
    const bool intervallNeu = geaendert(ZeileMessintervall);
    const bool kalibrierungNeu = geaendert(ZeileKalibrierung);
    const bool seiteNeu = geaendert(ZeileKalibrierungsSeite);
    const unsigned char mittelwert = editor.Lesen(ZeileMittelwert) == JaNein(true) ? 1 : 0;
    const long double intervall = intervallNeu ? StrAlsZahl(BisLeerzeichen(editor.Lesen(ZeileMessintervall))) : 0;
    const int gleichung = kalibrierungNeu ? StrAlsGanzzahl(BisLeerzeichen(editor.Lesen(ZeileKalibrierung))) : 0;
    const int seite = seiteNeu ? StrAlsGanzzahl(editor.Lesen(ZeileKalibrierungsSeite)) : 0;

    const TGoIOHandle h = zugriff.Handle();
    const auto melde = [&](const char* meldung) {
        Umgebung().Meldung(meldung);
        ergebnis = false;
    };
    if (mittelwertNeu && bibliothek_.Sensor_DDSMem_SetAveraging(h, mittelwert) != 0)
        melde("Mittelwertbildung konnte nicht geändert werden");
    if (intervallNeu && bibliothek_.Sensor_DDSMem_SetMinSamplePeriod(h, static_cast<float>(intervall)) != 0)
        melde("kleinstes Messintervall konnte nicht geändert werden");
    // The device keeps the equation and the page in one byte each: other numbers cannot be written.
    if (kalibrierungNeu && (gleichung < 0 || gleichung > 255 ||
                            bibliothek_.Sensor_DDSMem_SetCalibrationEquation(h, static_cast<char>(gleichung)) != 0))
        melde("Kalibrierungsgleichung konnte nicht geändert werden");
    if (seiteNeu && (seite < 0 || seite > 255 ||
                     bibliothek_.Sensor_DDSMem_SetActiveCalPage(h, static_cast<unsigned char>(seite)) != 0))
        melde("Aktive Kalibrierungs-Seite konnte nicht geändert werden");
    return ergebnis;
}

} // namespace sim
