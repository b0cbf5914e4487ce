#pragma once
// The measuring window "Messen" ("Funktions-Graphen" -> "messen..."): the interface, the port
// and instrument or the USB device, the period and duration of a series, the series' values in
// the memo and as a live curve beside it, and the memo saved as a function data file that the
// graph editor then shows (or the values as a CSV file). The work is the core's TMessung; the
// window shows it and is its environment: messages are processed between readings (the start
// button stops the series), each value is appended to the memo, failures come as message boxes.
//
// During a series the controls that would replace the sensor are disabled; closing the window
// stops the series, which lets its sensors go once it has returned.

#include "common/QtZeichenflaeche.h"
#include "measurement/Messung.h"
#include "output/Grafik.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace simapp {

class TFormulardienste;
class TZeichenflaechenBild;

class TMessenFormular : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `eltern`.
    explicit TMessenFormular(TFormulardienste& dienste, QWidget* eltern = nullptr);
    ~TMessenFormular() override;

    // Shows the window: the lists of the chosen interface are filled anew.
    void Zeigen();
    sim::TMessung& Messung() { return messung_; }
    bool ReiheLaeuft() const { return messung_.Laeuft(); }
    // Runs `aktion` once the running series has returned (at once when none runs).
    void NachReihe(std::function<void()> aktion);
    // The clock and the sleep the window's series run on (none: the system's); tests give a fake.
    void ZeitquelleSetzen(sim::TMessUmgebung* quelle);

    // Set by the main window: "Eigenschaften" shows the sensor in the properties window.
    std::function<void(sim::TSensor&)> EigenschaftenZeigen;
    // Set by the main window: a sensor of the window goes.
    std::function<void(const sim::TSensor&)> SensorGeht;

    // "als Funktionsgraph speichern" and "als CSV speichern" to a file chosen in the dialog;
    // false when cancelled or after a message.
    bool AlsFunktionsgraphSpeichern();
    bool AlsCsvSpeichern();
    // The curve as drawn now.
    TQtZeichenflaeche& Kurvenflaeche() { return flaeche_; }

    QGroupBox* SchnittstellenRG;
    QRadioButton* SeriellRB;
    QRadioButton* UsbRB;
    QLabel* COMLabel;
    QComboBox* CommNamenCB;
    QLabel* SensorLabel;
    QComboBox* CommSensorTypCB;
    QComboBox* GoIOSensorenCB;
    QPushButton* EigenschaftenButton;
    QLineEdit* SamplePeriodEdit;
    QLineEdit* MessdauerEdit;
    QToolButton* StartPauseSB;
    QPlainTextEdit* Memo1;
    QPushButton* ClearButton;
    QPushButton* SpeichernButton;
    QPushButton* CsvButton;
    TZeichenflaechenBild* KurveImage;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    class TUmgebung;
    friend class TZeichenflaechenBild;

    void SchnittstelleGeklickt(int index);
    void Anzeigen();
    void SerielleWahl();
    void GeraetGewaehlt(int index);
    void StartPauseGeklickt(bool gedrueckt);
    void Sperren(bool reihe);
    // The folder the save dialogs start in: the model's, else "Simulationen" beside the program.
    QString Startordner() const;
    // Writes `text` to a file chosen in the save dialog ("." + `endung` added to a bare name);
    // the file, or "" when cancelled or after a message.
    QString TextSpeichern(const QString& titel, const QString& filter, const QString& endung,
                          const std::function<std::string()>& text);
    void KurveZeichnen();
    void KurveVormerken();

    TFormulardienste& dienste_;
    std::unique_ptr<TUmgebung> umgebung_;
    sim::TMessung messung_;
    TQtZeichenflaeche flaeche_;
    sim::TGrafik grafik_;
    QTimer* kurvenTakt_;
    QElapsedTimer kurveGezeichnet_;
    std::vector<std::function<void()>> nachReihe_;
};

} // namespace simapp
