#pragma once
// The core's colour values (red in the lowest byte, as model files store them) as Qt colours.

#include "model/Element.h"

#include <QColor>

namespace simapp {

inline QColor Farbe(sim::TFarbe f)
{
    return QColor(static_cast<int>(f & 0xff), static_cast<int>((f >> 8) & 0xff), static_cast<int>((f >> 16) & 0xff));
}

inline sim::TFarbe Farbwert(const QColor& c)
{
    return sim::Farbwert(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()), static_cast<unsigned>(c.blue()));
}

} // namespace simapp
