#include "graphics/HintergrundFormular.h"

#include "common/Dialoge.h"
#include "common/QtZahlenfeld.h"
#include "graphics/Bildansicht.h"
#include "graphics/GrafikFormular.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "model/Dokument.h"
#include "output/Grafikfenster.h"
#include "output/Hintergrund.h"
#include "output/HintergrundSetzen.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace simapp {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

const char* const EckenNamen[8] = {"TopLeftXSE",    "TopLeftYSE",    "TopRightXSE",    "TopRightYSE",
                                   "BottomLeftXSE", "BottomLeftYSE", "BottomRightXSE", "BottomRightYSE"};

} // namespace

TBackGroundFormular::TBackGroundFormular(sim::TDokument& dokument, QWidget* eltern)
    : TBildFormular(dokument, "BackGroundFormular", "Hintergrund festlegen", "LupeImage", eltern)
{
    LupeImage = Lupe();

    auto* ecken = new QGroupBox(QString::fromUtf8("Die Bildpunkte (Pixel wählen) ..."), this);
    auto* eckenRaster = new QGridLayout(ecken);
    const char* eckenTexte[4] = {"oben links", "oben rechts", "unten links", "unten rechts"};
    for (int i = 0; i < 8; ++i) {
        QSpinBox* feld = i % 2 ? new TZeilenSpinBox(ecken) : new QSpinBox(ecken);
        feld->setObjectName(EckenNamen[i]);
        feld->setRange(0, 100000);
        EckenSE[static_cast<std::size_t>(i)] = feld;
        if (i % 2 == 0) eckenRaster->addWidget(new QLabel(eckenTexte[i / 2], ecken), i / 2, 0);
        eckenRaster->addWidget(feld, i / 2, 1 + i % 2);
        connect(feld, &QSpinBox::valueChanged, this, [this, i](int wert) { BackGroundSEChange(i / 2, i % 2 == 1, wert); });
    }

    auto* rechteck = new QGroupBox(QString::fromUtf8("bilden in der Realität folgendes Rechteck (Reell):"), this);
    const auto feld = [rechteck](const char* name) {
        auto* edit = new QLineEdit(rechteck);
        edit->setObjectName(name);
        edit->setMaximumWidth(100);
        return edit;
    };
    x1Edit = feld("x1Edit"), x2Edit = feld("x2Edit"), y1Edit = feld("y1Edit"), y2Edit = feld("y2Edit");
    auto* rechteckRaster = new QGridLayout(rechteck);
    rechteckRaster->addWidget(new QLabel("x1 =", rechteck), 0, 0);
    rechteckRaster->addWidget(x1Edit, 0, 1);
    rechteckRaster->addWidget(new QLabel("x2 =", rechteck), 0, 2);
    rechteckRaster->addWidget(x2Edit, 0, 3);
    rechteckRaster->addWidget(new QLabel("y1 =", rechteck), 1, 0);
    rechteckRaster->addWidget(y1Edit, 1, 1);
    rechteckRaster->addWidget(new QLabel("y2 =", rechteck), 1, 2);
    rechteckRaster->addWidget(y2Edit, 1, 3);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    EntfernenButton = new QPushButton("Entfernen", this);
    EntfernenButton->setObjectName("EntfernenButton");
    connect(OKButton, &QPushButton::clicked, this, &TBackGroundFormular::OKButtonClick);
    connect(EntfernenButton, &QPushButton::clicked, this, &TBackGroundFormular::EntfernenButtonClick);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(EntfernenButton);
    Bedienspalte()->addWidget(ecken);
    Bedienspalte()->addWidget(rechteck);
    Bedienspalte()->addLayout(knoepfe);

    // The quadrilateral of the corners in red, an X on each corner.
    Image1->Markieren = [this](QPainter& p) {
        if (!bild_) return;
        const sim::TBildanzeige& a = Image1->Anzeige();
        const int breite = a.Breite > 0 ? static_cast<int>(sim::Runde(bild_->Breite * 3.0L / a.Breite)) : 1;
        const int s = a.Breite > 0 ? static_cast<int>(sim::Runde(bild_->Breite * 6.0L / a.Breite)) : 2;
        QPen stift(QColor(255, 0, 0), std::max(1, breite));
        stift.setCosmetic(breite == 0);
        p.setPen(stift);
        const sim::TBackGround& h = hintergrund_;
        const auto punkt = [](const sim::TPunkt& q) { return QPoint(q.x, q.y); };
        p.drawPolyline(QPolygon({punkt(h.TopLeft), punkt(h.TopRight), punkt(h.BottomRight), punkt(h.BottomLeft), punkt(h.TopLeft)}));
        for (const sim::TPunkt* e : {&h.TopLeft, &h.TopRight, &h.BottomLeft, &h.BottomRight}) {
            p.drawLine(e->x - s, e->y + s, e->x + s, e->y - s);
            p.drawLine(e->x - s, e->y - s, e->x + s, e->y + s);
        }
    };
    OKButton->setEnabled(false);
    EntfernenButton->setEnabled(false);
    GetBackGround();
    resize(900, 600);
}

void TBackGroundFormular::Greifen(long double a, long double b)
{
    gegriffen_ = sim::EckeGreifen(hintergrund_, a, b, Image1->Anzeige().Griffweite());
    if (gegriffen_ >= 0) Image1->setCursor(Qt::PointingHandCursor);
}

void TBackGroundFormular::Loslassen(long double a, long double b)
{
    const int ecke = gegriffen_;
    gegriffen_ = -1;
    Image1->setCursor(Qt::CrossCursor);
    if (ecke < 0 || !bild_) return;
    // A corner stays on the picture.
    sim::TPunkt& p = sim::Ecke(hintergrund_, ecke);
    p.x = static_cast<int>(std::clamp<long long>(sim::Runde(a), 0, bild_->Breite));
    p.y = static_cast<int>(std::clamp<long long>(sim::Runde(b), 0, bild_->Hoehe));
    GetBackGround();
    Image1->update();
    LupeAktualisieren();
}

void TBackGroundFormular::GetBackGround()
{
    bereit_ = false;
    for (int i = 0; i < 4; ++i) {
        const sim::TPunkt& p = sim::Ecke(static_cast<const sim::TBackGround&>(hintergrund_), i);
        EckenSE[static_cast<std::size_t>(2 * i)]->setValue(p.x);
        EckenSE[static_cast<std::size_t>(2 * i + 1)]->setValue(p.y);
    }
    x1Edit->setText(Text(sim::ZahlAlsText(hintergrund_.x1)));
    x2Edit->setText(Text(sim::ZahlAlsText(hintergrund_.x2)));
    y1Edit->setText(Text(sim::ZahlAlsText(hintergrund_.y1)));
    y2Edit->setText(Text(sim::ZahlAlsText(hintergrund_.y2)));
    bereit_ = true;
}

void TBackGroundFormular::BackGroundSEChange(int ecke, bool y, int wert)
{
    if (!bereit_) return;
    sim::TPunkt& p = sim::Ecke(hintergrund_, ecke);
    (y ? p.y : p.x) = wert;
    Image1->update();
    LupeAktualisieren();
}

bool TBackGroundFormular::ShowFor(TGrafikFormular& formular)
{
    sim::TGrafikFenster& fenster = formular.Fenster();
    sim::TGrafik& plot = fenster.Grafik;
    if (!plot.BackGround.ImageFileName.empty()) {
        // The window's own picture, not the file again: it may have moved since.
        hintergrund_ = plot.BackGround;
        bild_ = plot.HintergrundBild ? std::make_unique<sim::TBild>(*plot.HintergrundBild) : nullptr;
        // A picture that was missing when the model was read is looked for once more.
        if (!bild_) Oeffne(Text(hintergrund_.ImageFileName));
        Image1->BildSetzen(bild_.get());
        if (bild_) setWindowTitle(QFileInfo(Text(hintergrund_.ImageFileName)).fileName());
        OKButton->setEnabled(bild_ != nullptr);
        EntfernenButton->setEnabled(true);
        GetBackGround();
    } else {
        try {
            hintergrund_.x1 = LiesZahl(formular.xMinEdit);
            hintergrund_.x2 = LiesZahl(formular.xMaxEdit);
            hintergrund_.y1 = LiesZahl(formular.yMinEdit);
            hintergrund_.y2 = LiesZahl(formular.yMaxEdit);
        } catch (const sim::EFehler& e) {
            Meldung(&formular, QString::fromUtf8(e.what()));
            return false;
        }
        OKButton->setEnabled(false);
        EntfernenButton->setEnabled(false);
        GetBackGround();
        x1Edit->setText(formular.xMinEdit->text());
        x2Edit->setText(formular.xMaxEdit->text());
        y1Edit->setText(formular.yMinEdit->text());
        y2Edit->setText(formular.yMaxEdit->text());
    }
    ziel_ = fenster.Caption;
    Image1->update();
    show();
    raise();
    activateWindow();
    return true;
}

bool TBackGroundFormular::Oeffne(const QString& datei)
{
    // Only a picture the dialog still owns is released: one handed to a window is the window's.
    bild_.reset();
    Image1->BildSetzen(nullptr);
    try {
        bild_ = sim::HintergrundbildLesen(datei.toStdString());
    } catch (const sim::EFehler& e) {
        hintergrund_.ImageFileName.clear();
        OKButton->setEnabled(false);
        Meldung(this, QString::fromUtf8(e.what()));
        return false;
    }
    Image1->BildSetzen(bild_.get());
    setWindowTitle(QFileInfo(datei).fileName());
    hintergrund_.ImageFileName = datei.toStdString();
    OKButton->setEnabled(true);
    return true;
}

void TBackGroundFormular::oeffnen1Click()
{
    const QString datei = BilddateiWaehlen();
    if (!datei.isEmpty()) OeffnenUndEckenSetzen(datei);
}

bool TBackGroundFormular::OeffnenUndEckenSetzen(const QString& datei)
{
    if (!Oeffne(datei)) return false;
    sim::EckenSetzen(hintergrund_, bild_->Breite, bild_->Hoehe, Image1->Anzeige().Randabstand());
    GetBackGround();
    Image1->update();
    return true;
}

bool TBackGroundFormular::OKButtonClick()
{
    sim::TGrafikFenster* fenster = ziel_.empty() ? nullptr : sim::Fensterliste(dokument_.Schaltung()).Suchen(ziel_);
    if (!fenster || !bild_) return false;
    sim::TBackGround neu = hintergrund_;
    try {
        neu.x1 = LiesZahl(x1Edit);
        neu.x2 = LiesZahl(x2Edit);
        neu.y1 = LiesZahl(y1Edit);
        neu.y2 = LiesZahl(y2Edit);
    } catch (const sim::EFehler& e) {
        Meldung(this, QString::fromUtf8(e.what()));
        return false;
    }
    if (dokument_.Schaltung().LaufAktiv()) {
        Meldung(this, QString::fromUtf8("Der Hintergrund kann während der Simulation nicht geändert werden."));
        return false;
    }
    hintergrund_ = neu;
    // The picture goes to the window through the edit; the dialog keeps none of it.
    dokument_.Ausfuehren(std::make_unique<sim::THintergrundSetzen>(ziel_, neu, std::move(bild_)));
    Schliessen();
    return true;
}

void TBackGroundFormular::EntfernenButtonClick()
{
    if (!ziel_.empty()) {
        if (dokument_.Schaltung().LaufAktiv()) {
            Meldung(this, QString::fromUtf8("Der Hintergrund kann während der Simulation nicht geändert werden."));
            return;
        }
        sim::TBackGround leer = hintergrund_;
        leer.ImageFileName.clear();
        dokument_.Ausfuehren(std::make_unique<sim::THintergrundSetzen>(ziel_, leer, nullptr));
    }
    Schliessen();
}

void TBackGroundFormular::Schliessen()
{
    ziel_.clear();
    bild_.reset();
    Image1->BildSetzen(nullptr);
    LupeAktualisieren();
    hide();
}

void TBackGroundFormular::closeEvent(QCloseEvent* ereignis)
{
    Schliessen();
    ereignis->accept();
}

} // namespace simapp
