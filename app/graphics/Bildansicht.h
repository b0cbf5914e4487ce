#pragma once
// What the scan window and the background dialog share: the picture shown fitted to the width of
// its control (Image1) with the owner's marks drawn over it and the mouse reported in picture
// pixels; the magnifier (150 x 150) that enlarges a square of it; spin boxes whose up arrow
// counts down (picture rows run downwards); and the window around them.

#include "output/Bild.h"
#include "output/Bildanzeige.h"

#include <QImage>
#include <QSpinBox>
#include <QWidget>

#include <functional>

class QMenuBar;
class QVBoxLayout;

namespace sim {
class TDokument;
}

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

// The window of a picture: menu "Bild-Datei" -> "öffnen ...", the picture on the left, on the
// right the magnifier and below it the window's controls. A right click into the picture aims
// the magnifier; a left press and release go to the window.
class TBildFormular : public QWidget {
    Q_OBJECT
public:
    // Menu "Bild-Datei" -> "öffnen ...".
    virtual void oeffnen1Click() = 0;

    QMenuBar* Hauptmenue;
    TBildansicht* Image1;

protected:
    // `lupe`: the magnifier's object name.
    TBildFormular(sim::TDokument& dokument, const char* name, const char* titel, const char* lupe, QWidget* eltern);
    TLupe* Lupe() const { return lupe_; }
    // The column for the window's controls, below the magnifier.
    QVBoxLayout* Bedienspalte() const { return spalte_; }
    // The open dialog for a picture, in the model's folder (else the program's); "" when cancelled.
    QString BilddateiWaehlen();
    void LupeAktualisieren() { lupe_->Aktualisieren(*Image1, lupeQuelle_); }
    virtual void Greifen(long double a, long double b) = 0;
    virtual void Loslassen(long double a, long double b) = 0;

    sim::TDokument& dokument_;

private:
    TLupe* lupe_;
    QVBoxLayout* spalte_;
    sim::TLupenquelle lupeQuelle_{-1000, -1000, -900, -900};   // nowhere until the first right click
};

} // namespace simapp
