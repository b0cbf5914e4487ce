#include "equations/QtLeinwand.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace simapp {

namespace {

QString Qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

TQtLeinwand::TQtLeinwand(QPaintDevice& geraet, QPagedPaintDevice* seiten) : geraet_(geraet), seiten_(seiten) {}

QFont TQtLeinwand::Grundschrift()
{
    QFont schrift;
    schrift.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), schrift.defaultFamily()});
    return schrift;
}

const TQtLeinwand::TSchrift& TQtLeinwand::Schrift(int punkte) const
{
    auto it = schriften_.find(punkte);
    if (it == schriften_.end()) {
        QFont schrift = Grundschrift();
        schrift.setPointSize(std::max(punkte, 1));
        it = schriften_.emplace(punkte, TSchrift{schrift, QFontMetrics(schrift, &geraet_)}).first;
    }
    return it->second;
}

int TQtLeinwand::PixelProZoll() const { return geraet_.logicalDpiX(); }

sim::TTextmass TQtLeinwand::Textmass(std::string_view text, int punkte) const
{
    const QFontMetrics& m = Schrift(punkte).Metrik;
    return {m.horizontalAdvance(Qt(text)), m.height()};
}

void TQtLeinwand::Text(int x, int y, std::string_view text, int punkte)
{
    if (!maler_) return;
    const TSchrift& s = Schrift(punkte);
    maler_->setFont(s.Schrift);
    maler_->drawText(QPoint(x, y + s.Metrik.ascent()), Qt(text));
}

void TQtLeinwand::Stift(int breite)
{
    QPen stift(::Qt::black);
    stift.setWidth(std::max(breite, 1));
    maler_->setPen(stift);
}

void TQtLeinwand::Linienzug(const std::vector<sim::TPunkt>& punkte, int stiftbreite)
{
    if (!maler_ || punkte.empty()) return;
    Stift(stiftbreite);
    QPolygon zug;
    for (const sim::TPunkt& p : punkte) zug << QPoint(p.x, p.y);
    maler_->drawPolyline(zug);
}

void TQtLeinwand::Bogen(int links, int oben, int rechts, int unten, int startGrad, int spanneGrad, int stiftbreite)
{
    if (!maler_) return;
    Stift(stiftbreite);
    // Qt's angles also run counter-clockwise as seen on the device, in sixteenths of a degree.
    maler_->drawArc(QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1)), startGrad * 16, spanneGrad * 16);
}

void TQtLeinwand::NeueSeite()
{
    if (seiten_) seiten_->newPage();
}

} // namespace simapp
