#pragma once
// The euro sign as a shape, so it never depends on a font that has it.

#include <QPainterPath>
#include <QPointF>

namespace drawing {

// A euro sign of `height` centred on `centre`: an open ring with two
// parallel bars across its left side.
QPainterPath euroSign(QPointF centre, double height);

}  // namespace drawing
