/*
 * Supplies the stone toolkit the building painters share: colour blends taken from a Palette, a
 * standard outline pen, fills for stone, dark openings and glass, and path builders for arches.
 * Each fill helper sets both pen and brush itself, so the helpers can be called in any order.
 * Those settings stay in place afterwards, which is why callers set Qt::NoBrush again before
 * stroking open paths. Paths use the building box's units, with y growing downward.
 */
#include "note_stone.h"

#include <QLinearGradient>
#include <QtMath>

namespace drawing::note::stone {

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Blends each channel linearly: t 0 gives a, t 1 gives b, and 0.3 lies 30% of the way to b.
    // Alpha is not carried over, so the result is opaque.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QColor wall(const Palette& c) { return mix(c.pale, c.base, 0.3); }
QColor shade(const Palette& c) { return mix(c.base, c.dark, 0.35); }

QPen line(const Palette& c, double width)
{
    QPen pen(c.dark, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void block(QPainter& p, const QPainterPath& shape, const Palette& c)
{
    // The gradient runs along the shape's bounding-box diagonal, so every block is lightest at its
    // upper left whatever its size.
    const QRectF r = shape.boundingRect();
    QLinearGradient light(r.topLeft(), r.bottomRight());
    light.setColorAt(0, mix(c.pale, Qt::white, 0.2));
    light.setColorAt(1, mix(c.pale, c.base, 0.55));
    p.setPen(line(c));
    p.setBrush(light);
    p.drawPath(shape);
}

void block(QPainter& p, const QRectF& rect, const Palette& c)
{
    QPainterPath path;
    path.addRect(rect);
    block(p, path, c);
}

void column(QPainter& p, double cx, double top, double bottom, double width, const Palette& c, bool fluted)
{
    // With width 6.5 the capital is 3.575 tall and the base 2.925; the shaft fills the space
    // between them. The wider capital (1.5 × width) and base (1.4 × width) are drawn after the
    // shaft and cover its ends.
    const double capH = width * 0.55;
    const double baseH = width * 0.45;
    QLinearGradient round(cx - width / 2, 0, cx + width / 2, 0);
    if (fluted) {
        round.setColorAt(0, shade(c));
        round.setColorAt(0.35, mix(c.pale, Qt::white, 0.4));
        round.setColorAt(1, shade(c));
    } else {
        round.setColorAt(0, mix(c.pale, Qt::white, 0.3));
        round.setColorAt(1, wall(c));
    }
    p.setPen(line(c));
    p.setBrush(round);
    p.drawRect(QRectF(cx - width / 2, top + capH, width, bottom - top - capH - baseH));
    p.setPen(line(c, 0.6));
    // Three lines at −0.25, 0 and 0.25 of the width, inset 1 from capital and base. The 0.26 bound
    // keeps the third line despite rounding in the repeated additions. The lines are drawn whether
    // or not fluted is set.
    for (double f = -0.25; f <= 0.26; f += 0.25)
        p.drawLine(QPointF(cx + f * width, top + capH + 1), QPointF(cx + f * width, bottom - baseH - 1));
    block(p, QRectF(cx - width * 0.75, top, width * 1.5, capH), c);
    block(p, QRectF(cx - width * 0.7, bottom - baseH, width * 1.4, baseH), c);
}

void darkness(QPainter& p, const QPainterPath& shape, const Palette& c)
{
    const QRectF r = shape.boundingRect();
    QLinearGradient deep(r.topLeft(), r.bottomLeft());
    deep.setColorAt(0, c.deep);
    deep.setColorAt(1, mix(c.dark, c.base, 0.3));
    p.setPen(line(c));
    p.setBrush(deep);
    p.drawPath(shape);
}

void glass(QPainter& p, const QPainterPath& shape, const Palette& c)
{
    const QRectF r = shape.boundingRect();
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    // The pale band between 0.45 and 0.55 of the diagonal forms the reflection; both ends are
    // darker tints of base.
    sky.setColorAt(0.0, mix(c.base, c.dark, 0.2));
    sky.setColorAt(0.45, mix(c.pale, Qt::white, 0.5));
    sky.setColorAt(0.55, mix(c.pale, c.base, 0.4));
    sky.setColorAt(1.0, mix(c.base, c.dark, 0.35));
    p.setPen(line(c));
    p.setBrush(sky);
    p.drawPath(shape);
}

QPainterPath roundArch(double x0, double x1, double spring, double bottom)
{
    const double r = (x1 - x0) / 2;
    QPainterPath path;
    path.moveTo(x0, bottom);
    path.lineTo(x0, spring);
    // Qt measures angles counter-clockwise from 3 o'clock, so starting at 180° and sweeping −180°
    // runs from the left side over the crown to x1. With x0 10 and x1 42, r is 16 and the crown
    // sits 16 above spring.
    path.arcTo(QRectF(x0, spring - r, 2 * r, 2 * r), 180, -180);
    path.lineTo(x1, bottom);
    path.closeSubpath();
    return path;
}

QPainterPath pointedArch(double x0, double x1, double spring, double bottom)
{
    // Each side is a 60° arc whose radius equals the full span, centred on the opposite springing
    // point, and the two arcs meet at an apex above the midpoint. A span of 20 puts the apex about
    // 17.3 above spring.
    const double r = x1 - x0;
    QPainterPath path;
    path.moveTo(x0, bottom);
    path.lineTo(x0, spring);
    path.arcTo(QRectF(x1 - r, spring - r, 2 * r, 2 * r), 180, -60);
    path.arcTo(QRectF(x0 - r, spring - r, 2 * r, 2 * r), 60, -60);
    path.lineTo(x1, bottom);
    path.closeSubpath();
    return path;
}

QPainterPath archRing(double cx, double spring, double inner, double outer)
{
    QPainterPath path;
    path.moveTo(cx - outer, spring);
    // The path runs along the outer half circle from left to right, steps inward at the right,
    // then follows the inner half circle back over the top from 0° to 180°. Closing it at the left
    // leaves a half ring.
    path.arcTo(QRectF(cx - outer, spring - outer, 2 * outer, 2 * outer), 180, -180);
    path.lineTo(cx + inner, spring);
    path.arcTo(QRectF(cx - inner, spring - inner, 2 * inner, 2 * inner), 0, 180);
    path.closeSubpath();
    return path;
}

void voussoirs(QPainter& p, double cx, double spring, double inner, double outer, int count, const Palette& c)
{
    p.setPen(line(c, 0.8));
    // Draws count − 1 joints at π/count steps measured from the left springing; count 9 gives 8
    // joints every 20°.
    for (int i = 1; i < count; ++i) {
        const double a = M_PI * i / count;
        const QPointF dir(-std::cos(a), -std::sin(a));
        p.drawLine(QPointF(cx, spring) + dir * inner, QPointF(cx, spring) + dir * outer);
    }
}

}  // namespace drawing::note::stone
