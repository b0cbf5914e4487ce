#include "graphics/GrafikFormular.h"

#include "common/Bilddruck.h"
#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "common/Zeichenflaechenbild.h"
#include "base/Exportziel.h"
#include "base/Fehler.h"
#include "model/Dokument.h"
#include "base/Zahltext.h"
#include "output/Grafikfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace simapp {

// The image control: paints the plot's picture and reports size and mouse to the window.
class TBildflaeche : public TZeichenflaechenBild {
public:
    explicit TBildflaeche(TGrafikFormular& formular)
        : TZeichenflaechenBild(
              formular.flaeche_, [&formular](int breite, int hoehe) { formular.BildGroesseGeaendert(breite, hoehe); }, &formular),
          formular_(formular)
    {
        setObjectName("GrafikImage");
        setMouseTracking(true);
        setMinimumSize(200, 150);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override { formular_.MausBewegt(e->position().toPoint().x(), e->position().toPoint().y()); }

private:
    TGrafikFormular& formular_;
};

namespace {

QLineEdit* Feld(const char* name, QWidget* eltern)
{
    auto* edit = new QLineEdit(eltern);
    edit->setObjectName(name);
    edit->setMaximumWidth(90);
    return edit;
}

QLabel* Beschriftung(const char* name, const char* text, QWidget* eltern)
{
    auto* label = new QLabel(QString::fromUtf8(text), eltern);
    label->setObjectName(name);
    return label;
}

} // namespace

TGrafikFormular::TGrafikFormular(sim::TGrafikFenster& fenster, TFormulardienste& dienste, QWidget* eltern)
    : QWidget(eltern), fenster_(&fenster), dienste_(dienste), dokument_(dienste.Dokument())
{
    setObjectName(fenster.FensterArt == sim::FensterZeit ? "ZeitGrafikFormular"
                  : fenster.FensterArt == sim::FensterXY ? "xyGrafikFormular"
                                                          : "BalkenGrafikFormular");
    const bool zeit = fenster.FensterArt == sim::FensterZeit;

    auto* ausschnitt = new QGroupBox("Ausschnitt", this);
    XminLabel = Beschriftung("XminLabel", zeit ? "Tmin" : "Xmin = ", ausschnitt);
    XmaxLabel = Beschriftung("XmaxLabel", zeit ? "Tmax" : "Xmax = ", ausschnitt);
    auto* yminLabel = Beschriftung("YminLabel", "Ymin = ", ausschnitt);
    auto* ymaxLabel = Beschriftung("YmaxLabel", "Ymax = ", ausschnitt);
    xMinEdit = Feld("xMinEdit", ausschnitt);
    xMaxEdit = Feld("xMaxEdit", ausschnitt);
    yMinEdit = Feld("yMinEdit", ausschnitt);
    yMaxEdit = Feld("yMaxEdit", ausschnitt);
    xautomatischCB = new QCheckBox("autom.", ausschnitt);
    xautomatischCB->setObjectName("xautomatischCB");
    xautomatischCB->setVisible(zeit);
    auto* raster = new QGridLayout(ausschnitt);
    raster->addWidget(XminLabel, 0, 0);
    raster->addWidget(xMinEdit, 0, 1);
    raster->addWidget(XmaxLabel, 0, 2);
    raster->addWidget(xMaxEdit, 0, 3);
    raster->addWidget(xautomatischCB, 0, 4);
    raster->addWidget(yminLabel, 1, 0);
    raster->addWidget(yMinEdit, 1, 1);
    raster->addWidget(ymaxLabel, 1, 2);
    raster->addWidget(yMaxEdit, 1, 3);

    auto* maus = new QGroupBox("Maus-Koordinaten", this);
    MausXLabel = Beschriftung("MausXLabel", zeit ? "t" : "x:", maus);
    MausXEdit = Feld("MausXEdit", maus);
    MausYEdit = Feld("MausYEdit", maus);
    MausXEdit->setReadOnly(true);
    MausYEdit->setReadOnly(true);
    auto* mausRaster = new QGridLayout(maus);
    mausRaster->addWidget(MausXLabel, 0, 0);
    mausRaster->addWidget(MausXEdit, 0, 1);
    mausRaster->addWidget(Beschriftung("MausYLabel", "y:", maus), 1, 0);
    mausRaster->addWidget(MausYEdit, 1, 1);

    GrafikMenuButton = new QPushButton("Grafik...", this);
    GrafikMenuButton->setObjectName("GrafikMenuButton");
    GrafikPopupMenu = new QMenu(this);
    GrafikPopupMenu->setObjectName("GrafikPopupMenu");
    connect(GrafikPopupMenu->addAction("kopieren"), &QAction::triggered, this, &TGrafikFormular::Kopieren);
    connect(GrafikPopupMenu->addAction("drucken..."), &QAction::triggered, this, &TGrafikFormular::DruckenDialog);
    connect(GrafikPopupMenu->addAction("speichern..."), &QAction::triggered, this, &TGrafikFormular::Speichern);
    HintergrundMI = GrafikPopupMenu->addAction("Hintergrund...");
    connect(GrafikPopupMenu->addAction("Bereich anpassen"), &QAction::triggered, this, [this] { BereichAnpassen(); });
    GrafikPopupMenu->addSeparator();
    // Window managers offer no system menu to extend; the rename command sits here instead.
    connect(GrafikPopupMenu->addAction("umbenennen"), &QAction::triggered, this, &TGrafikFormular::Umbenennen);
    connect(GrafikMenuButton, &QPushButton::clicked, this,
            [this] { GrafikPopupMenu->popup(GrafikMenuButton->mapToGlobal(QPoint(GrafikMenuButton->width() + 10, 0))); });

    BereichAnpassenButton = new QPushButton("Bereich anpassen", this);
    BereichAnpassenButton->setObjectName("BereichAnpassenButton");
    BereichAnpassenButton->setToolTip("Xmin, Xmax, Ymin und Ymax so wählen, dass alle Werte des letzten Laufs zu sehen sind");
    connect(BereichAnpassenButton, &QPushButton::clicked, this, [this] { BereichAnpassen(); });

    bild_ = new TBildflaeche(*this);
    // A run draws point by point; the picture is shown again at most every 40 ms, when the run
    // processes messages, instead of once per point.
    neuZeichnen_ = new QTimer(this);
    neuZeichnen_->setSingleShot(true);
    neuZeichnen_->setInterval(40);
    connect(neuZeichnen_, &QTimer::timeout, bild_, qOverload<>(&QWidget::update));
    nachGroesse_ = new QTimer(this);
    nachGroesse_->setSingleShot(true);
    nachGroesse_->setInterval(150);
    connect(nachGroesse_, &QTimer::timeout, this, &TGrafikFormular::NachGroesseZeichnen);
    flaeche_.BeiAenderung = [this] {
        if (!neuZeichnen_->isActive()) neuZeichnen_->start();
    };
    fenster_->Grafik.Image = &flaeche_;

    auto* oben = new QHBoxLayout;
    oben->addWidget(ausschnitt);
    oben->addWidget(maus);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(GrafikMenuButton);
    knoepfe->addWidget(BereichAnpassenButton);
    knoepfe->addStretch();
    oben->addLayout(knoepfe);
    oben->addStretch();
    spalte_ = new QVBoxLayout(this);
    spalte_->addLayout(oben);
    spalte_->addWidget(bild_, 1);

    Aktualisieren();
    const auto bindeText = [this](QLineEdit* edit, std::string sim::TGrafikFenster::*text) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit, text] {
            fenster_->*text = edit->text().toStdString();
            fenster_->BereichsTextGeaendert();
            // The user chose a range: the first run of a new model keeps it.
            sim::Fensterliste(Schaltung()).BereicheNachLaufAnpassen = false;
        });
    };
    bindeText(xMinEdit, &sim::TGrafikFenster::xMinText);
    bindeText(xMaxEdit, &sim::TGrafikFenster::xMaxText);
    bindeText(yMinEdit, &sim::TGrafikFenster::yMinText);
    bindeText(yMaxEdit, &sim::TGrafikFenster::yMaxText);
    connect(xautomatischCB, &QCheckBox::toggled, this, [this](bool an) {
        fenster_->xAutomatisch = an;
        xMinEdit->setEnabled(!an);
        xMaxEdit->setEnabled(!an);
    });
    fenster_->FokusSetzen = [this](const std::string& name) {
        if (auto* feld = findChild<QLineEdit*>(QString::fromStdString(name)); feld && feld->isEnabled() && feld->isVisible())
            feld->setFocus();
    };
    resize(fenster.Width, fenster.Height);
}

TGrafikFormular::~TGrafikFormular() { TGrafikFormular::Abkoppeln(); }

QWidget* TGrafikFormular::Bildflaeche() const { return bild_; }

void TGrafikFormular::Abkoppeln()
{
    if (!fenster_) return;
    fenster_->Grafik.Image = nullptr;
    fenster_->FokusSetzen = nullptr;
    fenster_ = nullptr;
}

void TGrafikFormular::Aktualisieren()
{
    setWindowTitle(QString::fromStdString(fenster_->Caption));
    xMinEdit->setText(QString::fromStdString(fenster_->xMinText));
    xMaxEdit->setText(QString::fromStdString(fenster_->xMaxText));
    yMinEdit->setText(QString::fromStdString(fenster_->yMinText));
    yMaxEdit->setText(QString::fromStdString(fenster_->yMaxText));
    const bool zeit = fenster_->FensterArt == sim::FensterZeit;
    xautomatischCB->setChecked(zeit && fenster_->xAutomatisch);
    xMinEdit->setEnabled(!xautomatischCB->isChecked());
    xMaxEdit->setEnabled(!xautomatischCB->isChecked());
}

bool TGrafikFormular::BereichAnpassen(bool melden)
{
    if (!fenster_) return false;
    bool angepasst = false;
    try {
        angepasst = fenster_->BereichAnpassen();
    } catch (const std::exception& fehler) {
        // A bar window's class condition that does not compile.
        if (melden) Meldung(this, QString::fromUtf8(fehler.what()));
        return false;
    }
    if (!angepasst) {
        if (melden) Meldung(this, "Die Grafik zeigt noch keine Werte: erst die Simulation starten.");
        return false;
    }
    sim::Fensterliste(Schaltung()).BereicheNachLaufAnpassen = false;
    Aktualisieren();
    bild_->update();
    return true;
}

void TGrafikFormular::SchnappschussNehmen()
{
    schnappschuss_ = flaeche_.Bild().copy();
    bild_->update();
}

void TGrafikFormular::SchnappschussVerwerfen()
{
    schnappschuss_ = QImage();
    // The read-out showed a place in the old model's picture.
    MausXEdit->clear();
    MausYEdit->clear();
    bild_->update();
}

void TGrafikFormular::BildAnpassen()
{
    if (layout()) layout()->activate();
    BildGroesseGeaendert(bild_->width(), bild_->height());
}

void TGrafikFormular::BildGroesseGeaendert(int breite, int hoehe)
{
    if (!fenster_ || QSize(breite, hoehe) == flaeche_.Bild().size()) return;
    const QImage alt = schnappschuss_.isNull() ? flaeche_.Bild().copy() : schnappschuss_;
    flaeche_.Neu(breite, hoehe);
    sim::TGrafik& g = fenster_->Grafik;
    const bool bereiche = g.xMax > g.xMin && g.yMax > g.yMin;
    if (bereiche) g.Skalieren();
    // The picture is drawn anew at this size from what the plot kept. A long record is drawn once
    // the user has stopped resizing, the stretched picture standing in meanwhile; a plot that kept
    // too much to hold stays stretched.
    const bool neu = bereiche && g.Vollstaendig();
    if (!(neu && g.Schritte() <= SofortSchritte && g.Wiederholen())) {
        QPainter p(&flaeche_.Bild());
        p.drawImage(QRect(0, 0, breite, hoehe), alt);
        if (neu) nachGroesse_->start();
    }
    g.HintergrundNeu = true;
    bild_->update();
}

void TGrafikFormular::NachGroesseZeichnen()
{
    if (!fenster_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (fenster_->Grafik.Wiederholen()) bild_->update();
    QApplication::restoreOverrideCursor();
}

void TGrafikFormular::MausBewegt(int x, int y)
{
    if (!fenster_) return;
    const sim::TGrafik& g = fenster_->Grafik;
    if (g.xFaktor == 0 || g.yFaktor == 0) return;
    MausXEdit->setText(QString::fromStdString(sim::ZahlAlsText(g.XWert(x), 6)));
    MausYEdit->setText(QString::fromStdString(sim::ZahlAlsText(g.YWert(y), 6)));
}

void TGrafikFormular::Kopieren() { QApplication::clipboard()->setImage(flaeche_.Bild()); }

bool TGrafikFormular::BildSpeichern(const QString& datei, QString* fehler)
{
    try {
        sim::ExportzielPruefen(datei.toStdString());
    } catch (const sim::EFehler& e) {
        if (fehler) *fehler = QString::fromUtf8(e.what());
        return false;
    }
    const QImage& bild = flaeche_.Bild();
    const QString endung = QFileInfo(datei).suffix().toLower();
    bool ok = false;
    if (endung == "jpg" || endung == "jpeg") {
        ok = bild.save(datei, "JPG", 90);
    } else if (endung == "svg") {
        QSvgGenerator svg;
        svg.setFileName(datei);
        svg.setSize(bild.size());
        svg.setViewBox(QRect(QPoint(0, 0), bild.size()));
        // Texts get the size they have in the window.
        svg.setResolution(bild.logicalDpiX());
        svg.setTitle(QString::fromStdString(fenster_ ? fenster_->Caption : std::string()));
        QPainter p;
        if (p.begin(&svg)) {
            bool vektor = false;
            {
                TQtZeichenflaeche flaeche(p, bild.size());
                vektor = fenster_ && fenster_->Grafik.Wiedergeben(flaeche);
            }
            if (!vektor) p.drawImage(0, 0, bild);
            ok = p.end();
        }
    } else {
        ok = bild.save(datei, endung == "png" ? "PNG" : "BMP");
    }
    if (!ok && fehler) *fehler = "Die Datei " + datei + " konnte nicht geschrieben werden.";
    return ok;
}

void TGrafikFormular::Speichern()
{
    // The entry chosen decides the kind of a name typed without extension.
    static const QStringList filter = {"JPEG-Grafikdatei (*.jpg)", "Bitmaps (*.bmp)", "PNG-Grafikdatei (*.png)", "SVG-Grafik (*.svg)"};
    static constexpr std::array<const char*, 4> endungen = {".jpg", ".bmp", ".png", ".svg"};
    int gewaehlt = 1;
    QString datei = Dialoge().DateiSpeichernAls(this, "speichern", QDir(LetzterOrdner("Bilder")).filePath("Simulation1"), filter,
                                                gewaehlt);
    if (datei.isEmpty()) return;
    OrdnerMerken("Bilder", datei);
    if (QFileInfo(datei).suffix().isEmpty()) datei += endungen[static_cast<std::size_t>(std::clamp(gewaehlt, 1, 4) - 1)];
    try {
        sim::ExportzielPruefen(datei.toStdString());   // before asking whether to overwrite a folder
    } catch (const sim::EFehler& e) {
        Meldung(this, QString::fromUtf8(e.what()));
        return;
    }
    if (!UeberschreibenErlaubt(this, datei)) return;
    QString fehler;
    if (!BildSpeichern(datei, &fehler)) Meldung(this, fehler);
}

void TGrafikFormular::Drucken(QPrinter& drucker)
{
    if (!BildDrucken(drucker, flaeche_.Bild().copy())) Meldung(this, "Grafik-Speicher-Problem!\n Bereich verkleinern!");
}

void TGrafikFormular::DruckenDialog()
{
    QPrinter drucker;
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() == QDialog::Accepted) Drucken(drucker);
}

sim::TDokument& TGrafikFormular::Dokument() const { return dokument_; }

sim::TSchaltung& TGrafikFormular::Schaltung() const { return dokument_.Schaltung(); }

void TGrafikFormular::Umbenennen()
{
    if (!fenster_) return;
    // The dialog stays open after a refusal; the form may be closed meanwhile.
    QPointer<TGrafikFormular> formular(this);
    dienste_.BeschriftungWaehlen(
        fenster_->Caption,
        [formular](const std::string& neu) {
            if (!formular || !formular->fenster_) return true;
            const std::string meldung = sim::Fensterliste(formular->Schaltung()).Umbenennen(*formular->fenster_, neu, formular->Schaltung());
            if (!meldung.empty()) {
                Meldung(formular, QString::fromStdString(meldung));
                return false;
            }
            formular->Aktualisieren();
            return true;
        },
        mapToGlobal(QPoint(40, 40)));
}

void TGrafikFormular::closeEvent(QCloseEvent* ereignis)
{
    sim::TFensterliste& liste = sim::Fensterliste(Schaltung());
    sim::TGrafikFenster& eingebaut = liste.Eingebaut(fenster_->FensterArt);
    if (&eingebaut == fenster_) {
        ereignis->ignore();
        return;
    }
    const std::string ausgaben = liste.Ausgaben(*fenster_, Schaltung());
    if (!ausgaben.empty() &&
        Frage(this, "Einverständnis",
              QString::fromStdString("Die Ausgabe von: " + ausgaben + " werden nach " + eingebaut.Caption + " umgeleitet. OK?"),
              QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    // Removing the core window frees this form (through the list's FensterEntfernt hook), later.
    liste.Schliessen(*fenster_, Schaltung());
}

} // namespace simapp
