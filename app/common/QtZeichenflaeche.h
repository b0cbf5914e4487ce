#pragma once
// A plot's drawing surface over a QImage: what the core's TGrafik draws lands in the window's
// picture; the window repaints when the run next processes messages (one update per batch).

#include "output/Zeichenflaeche.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPolygon>

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace simapp {

QColor AlsQColor(sim::TFarbe farbe);

class TQtZeichenflaeche : public sim::TZeichenflaeche {
public:
    TQtZeichenflaeche();

    // The picture, with every line drawn so far on it.
    QImage& Bild()
    {
        KurveZeichnen();
        return bild_;
    }
    const QImage& Bild() const
    {
        KurveZeichnen();
        return bild_;
    }
    // A new, white image of that size (the window was resized).
    void Neu(int breite, int hoehe);
    // Called after every change; the window asks for a repaint.
    std::function<void()> BeiAenderung;

    int Breite() const override { return bild_.width(); }
    int Hoehe() const override { return bild_.height(); }
    void Rechteck(int links, int oben, int rechts, int unten, sim::TFarbe farbe) override;
    void Linie(int x1, int y1, int x2, int y2, sim::TFarbe farbe, int breite) override;
    void Pixel(int x, int y, sim::TFarbe farbe) override;
    void Text(int x, int y, const std::string& text, sim::TFarbe farbe) override;
    int TextBreite(const std::string& text) const override;
    int TextHoehe() const override;
    void Geaendert() override;

    // Draws what was drawn since the image was last cleared again on `p` (an SVG file gets the same
    // picture as vector graphics). Past MaxSchritte drawing steps the image itself is drawn.
    void Wiedergeben(QPainter& p) const;
    static constexpr std::size_t MaxSchritte = 2'000'000;

private:
    struct TSchritt {
        enum Art : char { Rechteck, Linie, Pixel, Text } art;
        int a, b, c, d;
        sim::TFarbe farbe;
        int breite;
        std::string text;
        bool operator==(const TSchritt&) const = default;
    };
    void Merken(TSchritt schritt);
    void Ausfuehren(QPainter& p, const TSchritt& s) const;

    // Lines that continue each other in one colour and width are drawn as one polyline when
    // anything else is drawn or the picture is looked at: a curve's thousands of segments then cost
    // one painter instead of one each.
    void KurveZeichnen() const;

    mutable QImage bild_;
    mutable QPolygon kurve_;
    sim::TFarbe kurveFarbe_ = 0;
    int kurveBreite_ = 1;
    std::vector<TSchritt> schritte_;
    bool uebergelaufen_ = false;
    QFont schrift_;
    QFontMetrics metrik_;
};

} // namespace simapp
