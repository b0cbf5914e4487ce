#pragma once
// A plot's drawing surface over a QImage: what the core's TGrafik draws lands in the window's
// picture; the window repaints when the run next processes messages (one update per batch). The
// same surface can draw through a painter that is already open on another device (an SVG file).

#include "output/Zeichenflaeche.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPolygon>

#include <functional>
#include <string>

class QPainter;

namespace simapp {

QColor AlsQColor(sim::TFarbe farbe);
sim::TFarbe AlsFarbe(const QColor& farbe);
// A core picture as a QImage (RGB32) and back.
QImage AlsQImage(const sim::TBild& bild);
sim::TBild AlsBild(const QImage& bild);

class TQtZeichenflaeche : public sim::TZeichenflaeche {
public:
    TQtZeichenflaeche();
    // Draws through `maler` onto its device, taken to be of that size; keeps no picture itself.
    TQtZeichenflaeche(QPainter& maler, QSize groesse);
    ~TQtZeichenflaeche() override;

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

    int Breite() const override { return groesse_.width(); }
    int Hoehe() const override { return groesse_.height(); }
    void Rechteck(int links, int oben, int rechts, int unten, sim::TFarbe farbe) override;
    void Linie(int x1, int y1, int x2, int y2, sim::TFarbe farbe, int breite) override;
    void Pixel(int x, int y, sim::TFarbe farbe) override;
    void BildZeichnen(const sim::TBild& bild) override;
    void Text(int x, int y, const std::string& text, sim::TFarbe farbe) override;
    int TextBreite(const std::string& text) const override;
    int TextHoehe() const override;
    void Geaendert() override;

    // Draws the lines not yet drawn (a painter's device is complete only after this).
    void KurveZeichnen() const;

private:
    // `malen` with a painter on the surface's device.
    template <class F>
    void Malen(F malen) const;

    mutable QImage bild_;
    QPainter* maler_ = nullptr;           // the painter of another device, or none
    QSize groesse_;
    // Lines that continue each other in one colour and width are drawn as one polyline when
    // anything else is drawn or the picture is looked at: a curve's thousands of segments then cost
    // one painter instead of one each.
    mutable QPolygon kurve_;
    sim::TFarbe kurveFarbe_ = 0;
    int kurveBreite_ = 1;
    QFont schrift_;
    QFontMetrics metrik_;
};

} // namespace simapp
