#pragma once
// The parts every note front shares: flag, lettering, numerals, hologram.

#include "note_design.h"

#include <QPainterPath>
#include <QRectF>

#include <QString>

namespace drawing::note {

// A blue field with the circle of twelve yellow stars.
void paintFlag(QPainter& painter, const QRectF& field);

// Bold text as an outline scaled to exactly `height` pixels of ink; `anchor`
// is the top-left (or top-right when `alignRight`) corner of the ink.
QPainterPath textPath(const QString& text, double height, QPointF anchor, bool alignRight = false,
                      const QString& family = QStringLiteral("DejaVu Sans"));

// Draws a path with a halo of `haloWidth` pixels around it, then its fill.
void paintHaloed(QPainter& painter, const QPainterPath& path, const QColor& fill,
                 const QColor& halo, double haloWidth);

// A silvery foil: a stripe over the note's full height or a rounded patch.
void paintFoil(QPainter& painter, const QRectF& area, Hologram kind, int value, double unit);

}  // namespace drawing::note
