#include "common/QtZeichenflaeche.h"

#include <QPainter>

namespace simapp {

QColor AlsQColor(sim::TFarbe farbe) { return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF); }

TQtZeichenflaeche::TQtZeichenflaeche() : schrift_("DejaVu Sans", 8), metrik_(schrift_) { Neu(600, 400); }

void TQtZeichenflaeche::Neu(int breite, int hoehe)
{
    kurve_.clear();
    bild_ = QImage(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_RGB32);
    bild_.fill(Qt::white);
    schritte_.clear();
    uebergelaufen_ = false;
}

void TQtZeichenflaeche::Merken(TSchritt schritt)
{
    // Clearing the whole image makes everything before it invisible.
    if (schritt.art == TSchritt::Rechteck && schritt.a <= 0 && schritt.b <= 0 && schritt.c >= bild_.width() - 1 &&
        schritt.d >= bild_.height() - 1) {
        schritte_.clear();
        uebergelaufen_ = false;
    }
    if (uebergelaufen_ || (!schritte_.empty() && schritte_.back() == schritt)) return;
    if (schritte_.size() >= MaxSchritte) {
        uebergelaufen_ = true;
        schritte_.clear();
        schritte_.shrink_to_fit();
        return;
    }
    schritte_.push_back(std::move(schritt));
}

void TQtZeichenflaeche::Ausfuehren(QPainter& p, const TSchritt& s) const
{
    switch (s.art) {
    case TSchritt::Rechteck:
        p.fillRect(QRect(QPoint(s.a, s.b), QPoint(s.c, s.d)), AlsQColor(s.farbe));
        break;
    case TSchritt::Linie:
        p.setPen(QPen(AlsQColor(s.farbe), s.breite, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.a, s.b, s.c, s.d);
        break;
    case TSchritt::Pixel:
        p.fillRect(QRect(s.a, s.b, 1, 1), AlsQColor(s.farbe));
        break;
    case TSchritt::Text:
        p.setFont(schrift_);
        p.setPen(AlsQColor(s.farbe));
        p.drawText(QPoint(s.a, s.b + metrik_.ascent()), QString::fromStdString(s.text));
        break;
    }
}

void TQtZeichenflaeche::Wiedergeben(QPainter& p) const
{
    if (uebergelaufen_) {
        p.drawImage(0, 0, Bild());
        return;
    }
    p.fillRect(QRect(0, 0, bild_.width(), bild_.height()), Qt::white);
    for (const TSchritt& s : schritte_) Ausfuehren(p, s);
}

void TQtZeichenflaeche::Rechteck(int links, int oben, int rechts, int unten, sim::TFarbe farbe)
{
    TSchritt s{TSchritt::Rechteck, links, oben, rechts, unten, farbe, 0, {}};
    KurveZeichnen();
    QPainter p(&bild_);
    Ausfuehren(p, s);
    Merken(std::move(s));
}

void TQtZeichenflaeche::Linie(int x1, int y1, int x2, int y2, sim::TFarbe farbe, int breite)
{
    Merken({TSchritt::Linie, x1, y1, x2, y2, farbe, breite, {}});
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
    QPainter p(&bild_);
    p.setPen(QPen(AlsQColor(kurveFarbe_), kurveBreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(kurve_);
    kurve_.clear();
}

void TQtZeichenflaeche::Pixel(int x, int y, sim::TFarbe farbe)
{
    if (!bild_.valid(x, y)) return;
    KurveZeichnen();
    bild_.setPixelColor(x, y, AlsQColor(farbe));
    Merken({TSchritt::Pixel, x, y, 0, 0, farbe, 0, {}});
}

void TQtZeichenflaeche::Text(int x, int y, const std::string& text, sim::TFarbe farbe)
{
    TSchritt s{TSchritt::Text, x, y, 0, 0, farbe, 0, text};
    KurveZeichnen();
    QPainter p(&bild_);
    Ausfuehren(p, s);
    Merken(std::move(s));
}

int TQtZeichenflaeche::TextBreite(const std::string& text) const { return metrik_.horizontalAdvance(QString::fromStdString(text)); }

int TQtZeichenflaeche::TextHoehe() const { return metrik_.height(); }

void TQtZeichenflaeche::Geaendert()
{
    if (BeiAenderung) BeiAenderung();
}

} // namespace simapp
