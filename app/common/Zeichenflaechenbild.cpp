#include "common/Zeichenflaechenbild.h"

#include "common/QtZeichenflaeche.h"

#include <QPainter>

namespace simapp {

TZeichenflaechenBild::TZeichenflaechenBild(TQtZeichenflaeche& flaeche, std::function<void(int, int)> beiGroesse, QWidget* eltern)
    : QWidget(eltern), flaeche_(flaeche), beiGroesse_(std::move(beiGroesse))
{
}

void TZeichenflaechenBild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, flaeche_.Bild());
}

void TZeichenflaechenBild::resizeEvent(QResizeEvent*) { beiGroesse_(width(), height()); }

} // namespace simapp
