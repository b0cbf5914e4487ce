#include "common/QtZeichenflaeche.h"

#include <QPainter>

namespace simapp {

QColor AlsQColor(sim::TFarbe farbe) { return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF); }

sim::TFarbe AlsFarbe(const QColor& farbe)
{
    return sim::Farbwert(static_cast<unsigned>(farbe.red()), static_cast<unsigned>(farbe.green()), static_cast<unsigned>(farbe.blue()));
}

QImage AlsQImage(const sim::TBild& bild)
{
    QImage q(std::max(bild.Breite, 1), std::max(bild.Hoehe, 1), QImage::Format_RGB32);
    q.fill(Qt::white);
    for (int y = 0; y < bild.Hoehe; ++y) {
        auto* ziel = reinterpret_cast<QRgb*>(q.scanLine(y));
        const sim::TFarbe* quelle = bild.Zeile(y);
        for (int x = 0; x < bild.Breite; ++x) {
            const sim::TFarbe f = quelle[x];
            ziel[x] = qRgb(static_cast<int>(f & 0xFF), static_cast<int>((f >> 8) & 0xFF), static_cast<int>((f >> 16) & 0xFF));
        }
    }
    return q;
}

sim::TBild AlsBild(const QImage& bild)
{
    const QImage q = bild.convertToFormat(QImage::Format_RGB32);
    sim::TBild b(q.width(), q.height(), 0);
    for (int y = 0; y < q.height(); ++y) {
        const auto* quelle = reinterpret_cast<const QRgb*>(q.constScanLine(y));
        sim::TFarbe* ziel = b.Zeile(y);
        for (int x = 0; x < q.width(); ++x)
            ziel[x] = sim::Farbwert(static_cast<unsigned>(qRed(quelle[x])), static_cast<unsigned>(qGreen(quelle[x])),
                                    static_cast<unsigned>(qBlue(quelle[x])));
    }
    return b;
}

TQtZeichenflaeche::TQtZeichenflaeche() : schrift_("DejaVu Sans", 8), metrik_(schrift_) { Neu(600, 400); }

TQtZeichenflaeche::TQtZeichenflaeche(QPainter& maler, QSize groesse)
    : maler_(&maler), groesse_(groesse), schrift_("DejaVu Sans", 8), metrik_(schrift_)
{
}

TQtZeichenflaeche::~TQtZeichenflaeche()
{
    if (maler_) KurveZeichnen();
}

void TQtZeichenflaeche::Neu(int breite, int hoehe)
{
    kurve_.clear();
    bild_ = QImage(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_RGB32);
    bild_.fill(Qt::white);
    groesse_ = bild_.size();
}

template <class F>
void TQtZeichenflaeche::Malen(F malen) const
{
    if (maler_) {
        malen(*maler_);
        return;
    }
    QPainter p(&bild_);
    malen(p);
}

void TQtZeichenflaeche::Rechteck(int links, int oben, int rechts, int unten, sim::TFarbe farbe)
{
    KurveZeichnen();
    Malen([&](QPainter& p) { p.fillRect(QRect(QPoint(links, oben), QPoint(rechts, unten)), AlsQColor(farbe)); });
}

void TQtZeichenflaeche::Linie(int x1, int y1, int x2, int y2, sim::TFarbe farbe, int breite)
{
    if (!kurve_.isEmpty() && farbe == kurveFarbe_ && breite == kurveBreite_ && kurve_.last() == QPoint(x1, y1)) {
        kurve_ << QPoint(x2, y2);
        return;
    }
    KurveZeichnen();
    kurve_ << QPoint(x1, y1) << QPoint(x2, y2);
    kurveFarbe_ = farbe;
    kurveBreite_ = breite;
}

void TQtZeichenflaeche::KurveZeichnen() const
{
    if (kurve_.isEmpty()) return;
    Malen([&](QPainter& p) {
        p.setPen(QPen(AlsQColor(kurveFarbe_), kurveBreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(kurve_);
    });
    kurve_.clear();
}

void TQtZeichenflaeche::Pixel(int x, int y, sim::TFarbe farbe)
{
    if (x < 0 || y < 0 || x >= Breite() || y >= Hoehe()) return;
    KurveZeichnen();
    if (maler_)
        maler_->fillRect(QRect(x, y, 1, 1), AlsQColor(farbe));
    else
        bild_.setPixelColor(x, y, AlsQColor(farbe));
}

void TQtZeichenflaeche::BildZeichnen(const sim::TBild& bild)
{
    KurveZeichnen();
    const QImage q = AlsQImage(bild);
    Malen([&](QPainter& p) { p.drawImage(0, 0, q); });
}

void TQtZeichenflaeche::Text(int x, int y, const std::string& text, sim::TFarbe farbe)
{
    KurveZeichnen();
    Malen([&](QPainter& p) {
        p.setFont(schrift_);
        p.setPen(AlsQColor(farbe));
        p.drawText(QPoint(x, y + metrik_.ascent()), QString::fromStdString(text));
    });
}

int TQtZeichenflaeche::TextBreite(const std::string& text) const { return metrik_.horizontalAdvance(QString::fromStdString(text)); }

int TQtZeichenflaeche::TextHoehe() const { return metrik_.height(); }

void TQtZeichenflaeche::Geaendert()
{
    if (BeiAenderung) BeiAenderung();
}

} // namespace simapp
