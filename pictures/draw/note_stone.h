#pragma once
// Building blocks shared by the note buildings: tones, columns, arches and
// glass, all in the 100-unit-high box of note_architecture.h.

#include "note_painter.h"

#include <QPainterPath>

namespace drawing::note::stone {

QColor mix(const QColor& a, const QColor& b, double t);

QColor wall(const Palette& c);   // light stone
QColor shade(const Palette& c);  // stone in shadow
QPen line(const Palette& c, double width = 1.5);

// Fills and outlines a shape in stone with light from the upper left.
void block(QPainter& p, const QPainterPath& shape, const Palette& c);
void block(QPainter& p, const QRectF& rect, const Palette& c);

// A round column or flat pilaster from `top` to `bottom` with capital and base.
void column(QPainter& p, double centreX, double top, double bottom, double width, const Palette& c, bool fluted);

// A dark opening: a doorway or the deep inside of an arch.
void darkness(QPainter& p, const QPainterPath& shape, const Palette& c);

// A glazed opening: pale glass with a slanting reflection.
void glass(QPainter& p, const QPainterPath& shape, const Palette& c);

// A round-topped opening from x0 to x1, the half circle starting at `spring`.
QPainterPath roundArch(double x0, double x1, double spring, double bottom);

// A pointed (equilateral) opening from x0 to x1, springing at `spring`.
QPainterPath pointedArch(double x0, double x1, double spring, double bottom);

// The upper half of a ring round (cx, spring): an arch's stone band.
QPainterPath archRing(double cx, double spring, double inner, double outer);

// Joints between the wedge stones of an arch ring, `count` stones.
void voussoirs(QPainter& p, double cx, double spring, double inner, double outer, int count, const Palette& c);

}  // namespace drawing::note::stone
