#include "graphics/Bildansicht.h"

#include "common/QtZeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>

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

} // namespace simapp
