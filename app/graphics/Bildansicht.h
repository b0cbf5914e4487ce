#pragma once
// What the scan window and the background dialog share: the picture shown fitted to the width of
// its control (Image1) with the owner's marks drawn over it and the mouse reported in picture
// pixels; the magnifier (150 x 150) that enlarges a square of it; spin boxes whose up arrow
// counts down (picture rows run downwards).

#include "output/Bild.h"
#include "output/Bildanzeige.h"

#include <QImage>
#include <QSpinBox>
#include <QWidget>

#include <functional>

namespace simapp {

class TBildansicht : public QWidget {
    Q_OBJECT
public:
    explicit TBildansicht(QWidget* eltern = nullptr);

    // The picture shown (none: white); kept as this control's own copy for painting, so that
    // marks never touch the picture itself.
    void BildSetzen(const sim::TBild* bild);
    const QImage& Bild() const { return bild_; }
    bool HatBild() const { return !bild_.isNull(); }
    const sim::TBildanzeige& Anzeige() const { return anzeige_; }

    // The owner's marks, drawn with the painter in picture pixels.
    std::function<void(QPainter&)> Markieren;
    // Mouse buttons pressed and released, at picture points.
    std::function<void(Qt::MouseButton, long double, long double)> Gedrueckt, Losgelassen;

    // The picture as shown, with the marks, for a square of picture pixels (the magnifier).
    QImage Ausschnitt(const sim::TLupenquelle& quelle, int groesse) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Einpassen();

    QImage bild_;
    QImage verkleinert_;                 // the picture at the shown size, made once per size
    sim::TBildanzeige anzeige_;
};

// The magnifier: a square of the shown picture enlarged; a click picks the colour under it.
class TLupe : public QWidget {
    Q_OBJECT
public:
    explicit TLupe(QWidget* eltern = nullptr);
    // Shows the source square around the last right click (white until there is one).
    void Aktualisieren(const TBildansicht& ansicht, const sim::TLupenquelle& quelle);
    const QImage& Bild() const { return bild_; }
    std::function<void(sim::TFarbe)> FarbeGewaehlt;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QImage bild_;
};

// A spin box whose up arrow decreases the value: rows counted downwards.
class TZeilenSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    void stepBy(int schritte) override { QSpinBox::stepBy(-schritte); }
};

} // namespace simapp
