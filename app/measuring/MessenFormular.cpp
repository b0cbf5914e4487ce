#include "measuring/MessenFormular.h"

#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "common/QtZahlenfeld.h"
#include "common/Zeichenflaechenbild.h"
#include "base/Dateipfade.h"
#include "base/Exportziel.h"
#include "model/Dokument.h"
#include "output/Funktionsdatei.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace simapp {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

constexpr int Kurventakt = 50; // ms between two drawings of the live curve

} // namespace

// The window as the series' environment.
class TMessenFormular::TUmgebung : public sim::TMessUmgebung {
public:
    explicit TUmgebung(TMessenFormular& formular) : formular_(formular) {}

    void NachrichtenVerarbeiten() override
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (Quelle) Quelle->NachrichtenVerarbeiten();
    }
    // The window stays responsive while a series waits.
    void Schlafen(int millisekunden) override
    {
        if (Quelle) {
            Quelle->Schlafen(millisekunden);
            return;
        }
        if (millisekunden <= 0) return;
        QEventLoop schleife;
        QTimer::singleShot(millisekunden, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    std::int64_t Uhr() override { return Quelle ? Quelle->Uhr() : sim::TMessUmgebung::Uhr(); }
    void MemoZeile(const std::string& zeile) override
    {
        formular_.Memo1->appendPlainText(Text(zeile));
        formular_.KurveVormerken();
    }
    void Meldung(const std::string& text) override { simapp::Meldung(&formular_, QString::fromUtf8(text.c_str())); }

    sim::TMessUmgebung* Quelle = nullptr;

private:
    TMessenFormular& formular_;
};

TMessenFormular::TMessenFormular(TFormulardienste& dienste, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dienste_(dienste), umgebung_(std::make_unique<TUmgebung>(*this)), messung_(*umgebung_)
{
    setObjectName("MessenFormular");
    setWindowTitle("Messen");
    // The window of 681 x 616 pixels, widened by the live curve beside the memo.
    resize(681 + 420, 616);
    grafik_.Image = &flaeche_;
    messung_.SensorGeht = [this](const sim::TSensor& sensor) {
        if (SensorGeht) SensorGeht(sensor);
    };

    SchnittstellenRG = new QGroupBox("Schnittstelle", this);
    SchnittstellenRG->setObjectName("SchnittstellenRG");
    SeriellRB = new QRadioButton("RS232 (Serielle Schnittstelle)", SchnittstellenRG);
    SeriellRB->setObjectName("SeriellRB");
    UsbRB = new QRadioButton("USB (GoIO-Sensoren)", SchnittstellenRG);
    UsbRB->setObjectName("UsbRB");
    auto* knoepfe = new QVBoxLayout(SchnittstellenRG);
    knoepfe->addWidget(SeriellRB);
    knoepfe->addWidget(UsbRB);

    COMLabel = new QLabel("COM#", this);
    CommNamenCB = new QComboBox(this);
    CommNamenCB->setObjectName("CommNamenCB");
    CommNamenCB->setEditable(true);
    CommNamenCB->setInsertPolicy(QComboBox::NoInsert);
    CommNamenCB->setMinimumWidth(200);
    SensorLabel = new QLabel("Sensor", this);
    CommSensorTypCB = new QComboBox(this);
    CommSensorTypCB->setObjectName("CommSensorTypCB");
    for (const std::string& typ : sim::TMessung::Sensortypen()) CommSensorTypCB->addItem(Text(typ));
    CommSensorTypCB->setCurrentIndex(-1);
    GoIOSensorenCB = new QComboBox(this);
    GoIOSensorenCB->setObjectName("GoIOSensorenCB");
    GoIOSensorenCB->setMinimumWidth(200);
    EigenschaftenButton = new QPushButton("Eigenschaften", this);
    EigenschaftenButton->setObjectName("EigenschaftenButton");
    for (QWidget* w : std::initializer_list<QWidget*>{COMLabel, CommNamenCB, SensorLabel, CommSensorTypCB, GoIOSensorenCB})
        w->hide();

    SamplePeriodEdit = new QLineEdit("0.1", this);
    SamplePeriodEdit->setObjectName("SamplePeriodEdit");
    MessdauerEdit = new QLineEdit("1", this);
    MessdauerEdit->setObjectName("MessdauerEdit");
    for (QLineEdit* e : {SamplePeriodEdit, MessdauerEdit}) e->setMaximumWidth(80);
    StartPauseSB = new QToolButton(this);
    StartPauseSB->setObjectName("StartPauseSB");
    StartPauseSB->setText("Start / Pause");
    StartPauseSB->setCheckable(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setFixedSize(633, 409);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The live curve, drawn anew at the picture's size.
    KurveImage = new TZeichenflaechenBild(
        flaeche_,
        [this](int breite, int hoehe) {
            flaeche_.Neu(breite, hoehe);
            KurveZeichnen();
        },
        this);
    KurveImage->setObjectName("KurveImage");
    KurveImage->setMinimumSize(300, 200);

    ClearButton = new QPushButton("Clear", this);
    ClearButton->setObjectName("ClearButton");
    SpeichernButton = new QPushButton("als Funktionsgraph speichern", this);
    SpeichernButton->setObjectName("SpeichernButton");
    CsvButton = new QPushButton("als CSV speichern", this);
    CsvButton->setObjectName("CsvButton");

    auto* wahl = new QHBoxLayout;
    wahl->addWidget(SchnittstellenRG);
    auto* geraet = new QHBoxLayout;
    geraet->addWidget(COMLabel);
    geraet->addWidget(CommNamenCB);
    geraet->addWidget(SensorLabel);
    geraet->addWidget(CommSensorTypCB);
    geraet->addWidget(GoIOSensorenCB);
    geraet->addWidget(EigenschaftenButton);
    geraet->addStretch();
    wahl->addLayout(geraet, 1);
    auto* zeit = new QHBoxLayout;
    zeit->addWidget(new QLabel("Mess-Periode", this));
    zeit->addWidget(SamplePeriodEdit);
    zeit->addWidget(new QLabel("s", this));
    zeit->addSpacing(20);
    zeit->addWidget(new QLabel("Mess-Dauer", this));
    zeit->addWidget(MessdauerEdit);
    zeit->addWidget(new QLabel("s", this));
    zeit->addSpacing(20);
    zeit->addWidget(StartPauseSB);
    zeit->addStretch();
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(Memo1, 0, Qt::AlignTop);
    mitte->addWidget(KurveImage, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(ClearButton);
    unten->addWidget(SpeichernButton);
    unten->addWidget(CsvButton);
    unten->addStretch();
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(wahl);
    spalte->addLayout(zeit);
    spalte->addLayout(mitte, 1);
    spalte->addLayout(unten);

    kurvenTakt_ = new QTimer(this);
    kurvenTakt_->setSingleShot(true);
    connect(kurvenTakt_, &QTimer::timeout, this, &TMessenFormular::KurveZeichnen);

    connect(SeriellRB, &QRadioButton::clicked, this, [this] { SchnittstelleGeklickt(sim::TMessung::Seriell); });
    connect(UsbRB, &QRadioButton::clicked, this, [this] { SchnittstelleGeklickt(sim::TMessung::Usb); });
    connect(CommNamenCB, &QComboBox::activated, this, &TMessenFormular::SerielleWahl);
    connect(CommNamenCB->lineEdit(), &QLineEdit::editingFinished, this, &TMessenFormular::SerielleWahl);
    connect(CommSensorTypCB, &QComboBox::activated, this, &TMessenFormular::SerielleWahl);
    connect(GoIOSensorenCB, &QComboBox::activated, this, &TMessenFormular::GeraetGewaehlt);
    connect(EigenschaftenButton, &QPushButton::clicked, this, [this] {
        if (sim::TSensor* sensor = messung_.Sensor(); sensor && EigenschaftenZeigen) EigenschaftenZeigen(*sensor);
    });
    connect(StartPauseSB, &QToolButton::clicked, this, &TMessenFormular::StartPauseGeklickt);
    connect(ClearButton, &QPushButton::clicked, Memo1, &QPlainTextEdit::clear);
    connect(SpeichernButton, &QPushButton::clicked, this, &TMessenFormular::AlsFunktionsgraphSpeichern);
    connect(CsvButton, &QPushButton::clicked, this, &TMessenFormular::AlsCsvSpeichern);
}

TMessenFormular::~TMessenFormular() = default;

void TMessenFormular::ZeitquelleSetzen(sim::TMessUmgebung* quelle) { umgebung_->Quelle = quelle; }

void TMessenFormular::Zeigen()
{
    show();
    raise();
    activateWindow();
    Anzeigen();
}

void TMessenFormular::SchnittstelleGeklickt(int index)
{
    if (messung_.Laeuft()) return;
    const bool seriell = index == sim::TMessung::Seriell;
    for (QWidget* w : std::initializer_list<QWidget*>{CommNamenCB, CommSensorTypCB, COMLabel, SensorLabel}) w->setVisible(seriell);
    GoIOSensorenCB->setVisible(!seriell);
    messung_.SchnittstelleWaehlen(index);
    Anzeigen();
}

void TMessenFormular::Anzeigen()
{
    if (messung_.Laeuft() || messung_.Schnittstelle < 0) return;
    if (messung_.Schnittstelle == sim::TMessung::Seriell) {
        messung_.Anzeigen();
        const QString text = CommNamenCB->currentText();
        CommNamenCB->clear();
        for (const std::string& port : messung_.PortNamen) CommNamenCB->addItem(Text(port));
        CommNamenCB->setCurrentIndex(-1);
        CommNamenCB->setEditText(text);
        return;
    }
    messung_.Anzeigen();
    GoIOSensorenCB->clear();
    for (const std::string& geraet : messung_.Geraete) GoIOSensorenCB->addItem(Text(geraet));
    GoIOSensorenCB->setCurrentIndex(messung_.GeraetIndex);
    if (!messung_.PeriodeText.empty()) SamplePeriodEdit->setText(Text(messung_.PeriodeText));
}

void TMessenFormular::SerielleWahl()
{
    messung_.SerielleWahl(CommNamenCB->currentText().toStdString(), CommSensorTypCB->currentText().toStdString());
}

void TMessenFormular::GeraetGewaehlt(int index)
{
    messung_.GeraetWaehlen(index);
    if (!messung_.PeriodeText.empty()) SamplePeriodEdit->setText(Text(messung_.PeriodeText));
}

void TMessenFormular::Sperren(bool reihe)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SchnittstellenRG, CommNamenCB, CommSensorTypCB, GoIOSensorenCB,
                                                      EigenschaftenButton, SamplePeriodEdit, MessdauerEdit, SpeichernButton,
                                                      CsvButton})
        w->setEnabled(!reihe);
}

void TMessenFormular::StartPauseGeklickt(bool gedrueckt)
{
    // Released during the series: it ends after its current reading.
    if (!gedrueckt || messung_.Laeuft()) {
        if (messung_.Laeuft()) messung_.Anhalten();
        StartPauseSB->setChecked(false);
        return;
    }
    Memo1->clear();
    Sperren(true);
    // The series' first value is drawn at once.
    kurveGezeichnet_.invalidate();
    TQtZahlenfeld periode(SamplePeriodEdit), dauer(MessdauerEdit);
    try {
        const std::vector<std::string> zeilen = messung_.Messreihe(periode, dauer);
        QStringList text;
        for (const std::string& z : zeilen) text << Text(z);
        Memo1->setPlainText(text.join('\n'));
    } catch (const std::exception& fehler) {
        // The memo keeps what the series wrote so far.
        simapp::Meldung(this, QString::fromUtf8(fehler.what()));
    }
    Sperren(false);
    StartPauseSB->setChecked(false);
    KurveZeichnen();
    const auto danach = std::move(nachReihe_);
    nachReihe_.clear();
    for (const auto& aktion : danach) aktion();
}

void TMessenFormular::NachReihe(std::function<void()> aktion)
{
    if (!messung_.Laeuft()) {
        aktion();
        return;
    }
    nachReihe_.push_back(std::move(aktion));
}

void TMessenFormular::closeEvent(QCloseEvent* ereignis)
{
    // A running series only stops here; its sensors go once it has returned.
    messung_.Schliessen();
    ereignis->accept();
}

// Drawn at once unless it was drawn a moment ago; then once the moment is over.
void TMessenFormular::KurveVormerken()
{
    if (!kurveGezeichnet_.isValid() || kurveGezeichnet_.elapsed() >= Kurventakt) {
        kurveGezeichnet_.restart();
        KurveZeichnen();
        return;
    }
    if (!kurvenTakt_->isActive()) kurvenTakt_->start(Kurventakt);
}

void TMessenFormular::KurveZeichnen()
{
    if (flaeche_.Breite() <= 0 || flaeche_.Hoehe() <= 0) return;
    messung_.Kurve.Zeichnen(grafik_);
    KurveImage->update();
}

QString TMessenFormular::Startordner() const
{
    const sim::TDokument& dokument = dienste_.Dokument();
    if (!dokument.Datei().empty()) return Text(sim::OrdnerVon(dokument.Datei()));
    const QString simulationen = QDir(QCoreApplication::applicationDirPath()).filePath("Simulationen");
    return QFileInfo(simulationen).isDir() ? simulationen : QDir::currentPath();
}

QString TMessenFormular::TextSpeichern(const QString& titel, const QString& filter, const QString& endung,
                                       const std::function<std::string()>& text)
{
    QString datei = Dialoge().DateiSpeichern(this, titel, Startordner(), filter);
    if (datei.isEmpty()) return {};
    if (QFileInfo(datei).suffix().isEmpty()) datei += "." + endung;
    if (!UeberschreibenErlaubt(this, datei)) return {};
    try {
        sim::ExportzielPruefen(datei.toStdString());
        sim::FunktionsdatenSchreiben(datei.toStdString(), text());
    } catch (const std::exception& fehler) {
        simapp::Meldung(this, QString::fromUtf8(fehler.what()));
        return {};
    }
    return datei;
}

bool TMessenFormular::AlsFunktionsgraphSpeichern()
{
    // The lines as they stand, with the line ends of a text file of the program.
    const QString datei = TextSpeichern("als Funktionsgraph speichern", "Simulations-Daten (*.dat *.DAT)", "dat", [this] {
        return Memo1->toPlainText().replace('\n', "\r\n").toStdString() + "\r\n";
    });
    if (datei.isEmpty()) return false;
    dienste_.GraphZeigen(datei);
    return true;
}

bool TMessenFormular::AlsCsvSpeichern()
{
    return !TextSpeichern("als CSV speichern", "CSV-Dateien (*.csv *.CSV)", "csv", [this] { return messung_.Kurve.CsvText(); })
                .isEmpty();
}

} // namespace simapp
