// The older styles: classical, Romanesque, Gothic and Renaissance.
#include "note_architecture.h"

#include "note_stone.h"

#include <QtMath>

namespace drawing::note {

using namespace stone;

// Builds from the base up, each part lying over the one before: two stepped plinths (y 89 to 100),
// the wall and its arched opening, the columns, then the entablature and pediment. Every shape is
// placed symmetrically about cx, the box's middle.
void classicalArch(QPainter& p, double width, const Palette& c)
{
    const double cx = width / 2;
    block(p, QRectF(cx - 46, 94, 92, 6), c);
    block(p, QRectF(cx - 42, 89, 84, 5), c);

    // Wall with a round-arched passage between two fluted columns.
    block(p, QRectF(cx - 30, 30, 60, 59), c);
    darkness(p, roundArch(cx - 15, cx + 15, 54, 89), c);
    block(p, archRing(cx, 54, 15, 21), c);
    voussoirs(p, cx, 54, 15, 21, 9, c);
    // The keystone, y 31 to 40, straddles the top of the arch ring, whose outer edge is at 54 - 21
    // = 33.
    block(p, QRectF(cx - 3, 31, 6, 9), c);  // keystone
    column(p, cx - 34, 30, 89, 9, c, true);
    column(p, cx + 34, 30, 89, 9, c, true);

    // Entablature with triglyphs, crowned by a triangular pediment.
    block(p, QRectF(cx - 42, 23, 84, 7), c);
    p.setPen(line(c, 0.8));
    // The bound cx + 39 rather than + 38 lets the last mark at cx + 38.5 in: x steps -38, -29.5,
    // up to 38.5, give ten marks.
    for (double x = cx - 38; x <= cx + 39; x += 8.5)
        p.drawLine(QPointF(x, 24.5), QPointF(x, 28.5));
    block(p, QRectF(cx - 45, 19, 90, 4), c);
    QPainterPath pediment;
    pediment.moveTo(cx - 45, 19);
    pediment.lineTo(cx, 2);
    pediment.lineTo(cx + 45, 19);
    pediment.closeSubpath();
    block(p, pediment, c);
    // An inset triangle inside the pediment, filled with the shade colour so it reads as recessed.
    QPainterPath tympanum;
    tympanum.moveTo(cx - 36, 16.5);
    tympanum.lineTo(cx, 5.5);
    tympanum.lineTo(cx + 36, 16.5);
    tympanum.closeSubpath();
    p.setPen(line(c, 0.8));
    p.setBrush(shade(c));
    p.drawPath(tympanum);
}

void romanesqueArch(QPainter& p, double width, const Palette& c)
{
    const double cx = width / 2;
    // The height from which all three orders and the carved zigzag start.
    const double spring = 54;

    // Thick wall under a low roof, with a frieze of small blind arches.
    QPainterPath roof;
    roof.moveTo(cx - 46, 12);
    roof.lineTo(cx, 0);
    roof.lineTo(cx + 46, 12);
    roof.closeSubpath();
    block(p, roof, c);
    block(p, QRectF(cx - 42, 12, 84, 88), c);
    p.setPen(line(c, 0.7));
    p.setBrush(Qt::NoBrush);
    // Ten arcs over 0 to 180 degrees, the top halves of 8-wide circles, at cx - 40, cx - 32 and so
    // on up to cx + 32, the last ending at cx + 40.
    for (double x = cx - 40; x < cx + 40; x += 8)
        p.drawArc(QRectF(x, 13, 8, 8), 0, 180 * 16);
    p.drawLine(QPointF(cx - 42, 17), QPointF(cx + 42, 17));

    // Stepped orders, each deeper and darker, each on its own small column.
    const double radii[] = {37, 30, 23};
    // Largest order first, so each smaller one is painted in front of it; each order's two columns
    // stand 3.5 inside its edges.
    for (int k = 0; k < 3; ++k) {
        const double r = radii[k];
        p.setPen(line(c));
        p.setBrush(mix(wall(c), shade(c), 0.25 + k * 0.25));
        p.drawPath(roundArch(cx - r, cx + r, spring, 100));
        column(p, cx - r + 3.5, spring, 100, 5, c, false);
        column(p, cx + r - 3.5, spring, 100, 5, c, false);
    }
    // The outermost order's ring, radii 30 to 37, is drawn after the loop so its stones lie over
    // the fills.
    block(p, archRing(cx, spring, 30, 37), c);
    voussoirs(p, cx, spring, 30, 37, 13, c);
    // Zigzag carving on the middle order.
    QPainterPath zigzag;
    // Twenty-one points from angle pi down to 0, alternating radius 28.5 (even i) and 24.5 (odd
    // i), both within the middle order between radii 23 and 30; i = 0 starts the path.
    for (int i = 0; i <= 20; ++i) {
        const double a = M_PI - M_PI * i / 20;
        const double r = i % 2 ? 24.5 : 28.5;
        const QPointF pt(cx + r * std::cos(a), spring - r * std::sin(a));
        i ? zigzag.lineTo(pt) : zigzag.moveTo(pt);
    }
    p.setPen(line(c, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(zigzag);
    // The doorway itself, radius 16, drawn last inside the innermost order of 23.
    darkness(p, roundArch(cx - 16, cx + 16, spring, 100), c);
}

void gothicWindow(QPainter& p, double width, const Palette& c)
{
    const double cx = width / 2;

    // Buttresses with pinnacles either side.
    for (double side : {-1.0, 1.0}) {
        // Buttress centres sit 37 either side of the middle; the courses below the point run at y
        // 30, 44, 58, 72 and 86.
        const double x = cx + side * 37;
        QPainterPath pinnacle;
        pinnacle.moveTo(x - 4, 100);
        pinnacle.lineTo(x - 4, 22);
        pinnacle.lineTo(x, 8);
        pinnacle.lineTo(x + 4, 22);
        pinnacle.lineTo(x + 4, 100);
        pinnacle.closeSubpath();
        block(p, pinnacle, c);
        p.setPen(line(c, 0.7));
        for (double y = 30; y < 100; y += 14)
            p.drawLine(QPointF(x - 4, y), QPointF(x + 4, y));
    }

    block(p, pointedArch(cx - 31, cx + 31, 56, 100), c);
    // The tracery plate, with the glass cut out of it.
    const QPainterPath frame = pointedArch(cx - 26, cx + 26, 56, 97);
    p.setPen(line(c));
    p.setBrush(shade(c));
    p.drawPath(frame);

    // The two lancets, each 21 wide, leave a 4-unit strip of the shaded plate between them, from
    // cx - 2 to cx + 2.
    const QPainterPath left = pointedArch(cx - 23, cx - 2, 62, 95);
    const QPainterPath right = pointedArch(cx + 2, cx + 23, 62, 95);
    QPainterPath rose;
    rose.addEllipse(QPointF(cx, 30), 11, 11);
    QPainterPath quatrefoil;
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 4 + i * M_PI / 2;
        quatrefoil.addEllipse(QPointF(cx + 4.2 * std::cos(a), 30 + 4.2 * std::sin(a)), 4.6, 4.6);
    }
    // simplified merges the four overlapping circles into one four-lobed outline before it is
    // glazed.
    quatrefoil = quatrefoil.simplified();
    block(p, rose, c);
    for (const QPainterPath& pane : {left, right, quatrefoil})
        glass(p, pane, c);
    // Each lancet is split by a slim mullion into two cusped lights.
    for (double lx : {cx - 12.5, cx + 12.5}) {
        p.setPen(QPen(wall(c), 2.2));
        p.drawLine(QPointF(lx, 52), QPointF(lx, 95));
        p.setPen(line(c, 0.6));
        p.drawLine(QPointF(lx - 1.1, 52), QPointF(lx - 1.1, 95));
        p.drawLine(QPointF(lx + 1.1, 52), QPointF(lx + 1.1, 95));
    }
    // Lead lines across the glass.
    p.save();
    // Clipped to the two lancets so the lead lines at y 60 to 90 cross only their glass; restore
    // removes the clip.
    p.setClipPath(left.united(right));
    p.setPen(QPen(mix(c.dark, c.base, 0.4), 0.5));
    for (double y = 60; y < 95; y += 6)
        p.drawLine(QPointF(cx - 30, y), QPointF(cx + 30, y));
    p.restore();
}

void renaissanceWindow(QPainter& p, double width, const Palette& c)
{
    const double cx = width / 2;

    // A stretch of smooth ashlar wall.
    block(p, QRectF(cx - 44, 8, 88, 92), c);
    p.setPen(line(c, 0.5));
    for (double y = 16; y < 100; y += 9)
        p.drawLine(QPointF(cx - 44, y), QPointF(cx + 44, y));

    // Balustrade beneath the sill.
    block(p, QRectF(cx - 36, 95, 72, 5), c);
    // Eleven balusters from cx - 31 in steps of 6.2; the bound cx + 32 keeps the last one at cx +
    // 31 despite rounding in the repeated additions.
    for (double x = cx - 31; x <= cx + 32; x += 6.2) {
        QPainterPath baluster;
        baluster.moveTo(x - 1.2, 95);
        baluster.cubicTo(x - 3, 92, x - 1, 90, x - 1, 89);
        baluster.lineTo(x + 1, 89);
        baluster.cubicTo(x + 1, 90, x + 3, 92, x + 1.2, 95);
        baluster.closeSubpath();
        block(p, baluster, c);
    }
    block(p, QRectF(cx - 38, 85, 76, 4), c);

    // The window: round-headed, with a stone cross of mullion and transom.
    const QPainterPath opening = roundArch(cx - 19, cx + 19, 52, 85);
    // The ring's inner radius, 19, matches the opening, whose top at 52 - 19 = 33 is where the
    // mullion starts.
    block(p, archRing(cx, 52, 19, 23), c);
    voussoirs(p, cx, 52, 19, 23, 9, c);
    glass(p, opening, c);
    p.setPen(QPen(wall(c), 3));
    p.drawLine(QPointF(cx, 33), QPointF(cx, 85));
    p.drawLine(QPointF(cx - 19, 58), QPointF(cx + 19, 58));
    p.setPen(line(c, 0.6));
    for (double d : {-1.5, 1.5}) {
        p.drawLine(QPointF(cx + d, 33), QPointF(cx + d, 85));
        p.drawLine(QPointF(cx - 19, 58 + d), QPointF(cx + 19, 58 + d));
    }

    // Pilasters, entablature and a segmental pediment.
    column(p, cx - 31, 27, 85, 8, c, false);
    column(p, cx + 31, 27, 85, 8, c, false);
    block(p, QRectF(cx - 38, 21, 76, 6), c);
    QPainterPath pediment;
    pediment.moveTo(cx - 40, 21);
    // A quadratic's middle lies at (start + 2 × control + end) / 4: y 8.5 for this curve and (19.5
    // + 0 + 19.5) / 4 = 9.75 for the inner one, so the roundel at y 13 sits inside the inner
    // curve.
    pediment.quadTo(cx, -4, cx + 40, 21);
    pediment.closeSubpath();
    block(p, pediment, c);
    p.setPen(line(c, 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath inner;
    inner.moveTo(cx - 33, 19.5);
    inner.quadTo(cx, 0, cx + 33, 19.5);
    p.drawPath(inner);
    p.setBrush(shade(c));
    p.drawEllipse(QPointF(cx, 13), 3.5, 3.5);
}

}  // namespace drawing::note
