#include "common/Bilddruck.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace simapp {

bool BildDrucken(QPrinter& drucker, const QImage& bild)
{
    QPainter p;
    if (bild.isNull() || !p.begin(&drucker)) return false;
    const int breite = p.viewport().width();
    p.drawImage(QRect(0, 0, breite, qRound(static_cast<double>(breite) / bild.width() * bild.height())), bild);
    return p.end();
}

} // namespace simapp
