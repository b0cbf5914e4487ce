#pragma once
// The typesetting surface over Qt: texts measured with the font metrics of a paint device (the
// equations picture or a printer) and drawn with a painter on it. Measuring needs no painter, so
// the listing is laid out first and drawn whenever the picture is painted.

#include "listing/Leinwand.h"

#include <QFont>
#include <QFontMetrics>

#include <map>

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

namespace simapp {

class TQtLeinwand : public sim::TLeinwand {
public:
    // Measures on `geraet`; `seiten`, when given (the printer), starts the new pages.
    explicit TQtLeinwand(QPaintDevice& geraet, QPagedPaintDevice* seiten = nullptr);

    // Drawing goes to `maler` (on the same device) until it is taken away; without one nothing
    // is drawn.
    void MalerSetzen(QPainter* maler) { maler_ = maler; }

    int PixelProZoll() const override;
    sim::TTextmass Textmass(std::string_view text, int punkte) const override;
    void Text(int x, int y, std::string_view text, int punkte) override;
    void Linienzug(const std::vector<sim::TPunkt>& punkte, int stiftbreite) override;
    void Bogen(int links, int oben, int rechts, int unten, int startGrad, int spanneGrad, int stiftbreite) override;
    void NeueSeite() override;

    // The family texts are set in: one with the Greek letters, the integral and the relations.
    static QFont Grundschrift();

private:
    struct TSchrift {
        QFont Schrift;
        QFontMetrics Metrik;
    };
    const TSchrift& Schrift(int punkte) const;
    void Stift(int breite);

    QPaintDevice& geraet_;
    QPagedPaintDevice* seiten_;
    QPainter* maler_ = nullptr;
    mutable std::map<int, TSchrift> schriften_; // by size: the metrics are asked per character
};

} // namespace simapp
