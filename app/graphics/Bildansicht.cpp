#include "graphics/Bildansicht.h"

#include "common/Dialoge.h"
#include "common/QtZeichenflaeche.h"
#include "base/Dateipfade.h"
#include "model/Dokument.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace simapp {

TBildansicht::TBildansicht(QWidget* eltern) : QWidget(eltern)
{
    setObjectName("Image1");
    setCursor(Qt::CrossCursor);
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TBildansicht::BildSetzen(const sim::TBild* bild)
{
    bild_ = bild && !bild->Leer() ? AlsQImage(*bild) : QImage();
    verkleinert_ = QImage();
    Einpassen();
    update();
}

void TBildansicht::Einpassen()
{
    anzeige_ = bild_.isNull() ? sim::TBildanzeige{} : sim::TBildanzeige::Eingepasst(bild_.width(), bild_.height(), width());
    if (anzeige_.Breite > 0 && verkleinert_.size() != QSize(anzeige_.Breite, anzeige_.Hoehe))
        verkleinert_ = bild_.scaled(anzeige_.Breite, anzeige_.Hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TBildansicht::resizeEvent(QResizeEvent*) { Einpassen(); }

void TBildansicht::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (bild_.isNull()) return;
    p.drawImage(0, 0, verkleinert_);
    if (!Markieren) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(static_cast<double>(anzeige_.Breite) / bild_.width(), static_cast<double>(anzeige_.Hoehe) / bild_.height());
    Markieren(p);
}

QImage TBildansicht::Ausschnitt(const sim::TLupenquelle& q, int groesse) const
{
    QImage lupe(groesse, groesse, QImage::Format_RGB32);
    lupe.fill(Qt::white);
    if (bild_.isNull()) return lupe;
    QPainter p(&lupe);
    const double massstab = static_cast<double>(groesse) / (q.Rechts - q.Links);
    p.scale(massstab, static_cast<double>(groesse) / (q.Unten - q.Oben));
    p.translate(-q.Links, -q.Oben);
    const QRectF quadrat(q.Links, q.Oben, q.Rechts - q.Links, q.Unten - q.Oben);
    p.drawImage(quadrat, bild_, quadrat);
    if (Markieren) Markieren(p);
    return lupe;
}

void TBildansicht::mousePressEvent(QMouseEvent* e)
{
    if (!bild_.isNull() && Gedrueckt)
        Gedrueckt(e->button(), anzeige_.BildX(e->position().toPoint().x()), anzeige_.BildY(e->position().toPoint().y()));
}

void TBildansicht::mouseReleaseEvent(QMouseEvent* e)
{
    if (!bild_.isNull() && Losgelassen)
        Losgelassen(e->button(), anzeige_.BildX(e->position().toPoint().x()), anzeige_.BildY(e->position().toPoint().y()));
}

TLupe::TLupe(QWidget* eltern) : QWidget(eltern), bild_(sim::LupenGroesse, sim::LupenGroesse, QImage::Format_RGB32)
{
    setObjectName("Image2");
    setFixedSize(sim::LupenGroesse, sim::LupenGroesse);
    setCursor(Qt::CrossCursor);
    bild_.fill(Qt::white);
}

void TLupe::Aktualisieren(const TBildansicht& ansicht, const sim::TLupenquelle& quelle)
{
    bild_ = ansicht.Ausschnitt(quelle, sim::LupenGroesse);
    update();
}

void TLupe::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, bild_);
}

void TLupe::mousePressEvent(QMouseEvent* e)
{
    const QPoint punkt = e->position().toPoint();
    if (FarbeGewaehlt && bild_.rect().contains(punkt)) FarbeGewaehlt(AlsFarbe(bild_.pixelColor(punkt)));
}

TBildFormular::TBildFormular(sim::TDokument& dokument, const char* name, const char* titel, const char* lupe, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dokument_(dokument)
{
    setObjectName(name);
    setWindowTitle(titel);
    Hauptmenue = new QMenuBar(this);
    QMenu* bildMenu = Hauptmenue->addMenu("Bild-Datei");
    connect(bildMenu->addAction(QString::fromUtf8("öffnen ...")), &QAction::triggered, this, [this] { oeffnen1Click(); });
    Image1 = new TBildansicht(this);
    lupe_ = new TLupe(this);
    lupe_->setObjectName(lupe);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel("Lupe (Rechtsklick ins Bild)", this));
    rechts->addWidget(lupe_);
    spalte_ = new QVBoxLayout;
    rechts->addLayout(spalte_);
    rechts->addStretch();
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Image1, 1);
    zeile->addLayout(rechts);
    auto* ganz = new QVBoxLayout(this);
    ganz->setMenuBar(Hauptmenue);
    ganz->addLayout(zeile);

    Image1->Gedrueckt = [this](Qt::MouseButton knopf, long double a, long double b) {
        if (knopf == Qt::RightButton) {
            lupeQuelle_ = sim::Lupenquelle(a, b);
            LupeAktualisieren();
        } else if (knopf == Qt::LeftButton) {
            Greifen(a, b);
        }
    };
    Image1->Losgelassen = [this](Qt::MouseButton knopf, long double a, long double b) {
        if (knopf == Qt::LeftButton) Loslassen(a, b);
    };
}

QString TBildFormular::BilddateiWaehlen()
{
    const QString ordner = dokument_.Datei().empty() ? QCoreApplication::applicationDirPath()
                                                     : QString::fromStdString(sim::OrdnerVon(dokument_.Datei()));
    return Dialoge().DateiOeffnen(this, QString::fromUtf8("Bild öffnen"), ordner,
                                  "JPEG-Grafikdatei (*.jpg *.jpeg *.JPG);;Bitmaps (*.bmp *.BMP)");
}

} // namespace simapp
