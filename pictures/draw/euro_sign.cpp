#include "euro_sign.h"

#include <cmath>

namespace drawing {

QPainterPath euroSign(QPointF centre, double height)
{
    const double outer = height / 2;
    const double inner = outer * 0.74;
    // The ring is a little to the right, so the bars' ends balance it.
    const QPointF c = centre + QPointF(outer * 0.12, 0);

    QPainterPath ring;
    ring.addEllipse(c, outer, outer);
    QPainterPath hole;
    hole.addEllipse(c, inner, inner);
    ring = ring.subtracted(hole);
    // Open on the right: cut away a wedge of about 80 degrees.
    QPainterPath wedge;
    const double open = 40.0 * M_PI / 180.0;
    wedge.moveTo(c);
    wedge.lineTo(c + QPointF(std::cos(open), -std::sin(open)) * outer * 2);
    wedge.lineTo(c + QPointF(outer * 2, 0));
    wedge.lineTo(c + QPointF(std::cos(open), std::sin(open)) * outer * 2);
    wedge.closeSubpath();
    ring = ring.subtracted(wedge);

    // Two bars, slightly slanted, sticking out on the left; they end where
    // they meet the inside of the ring's far side.
    const double barHeight = outer * 0.2;
    const double gap = outer * 0.16;
    const double slant = outer * 0.06;
    QPainterPath bars;
    for (const double middle : {-(gap + barHeight) / 2, (gap + barHeight) / 2}) {
        const double top = c.y() + middle - barHeight / 2;
        const double bottom = top + barHeight;
        const double left = c.x() - outer * 1.28;
        const double right = c.x() + outer * 0.42;
        bars.moveTo(left + slant, top);
        bars.lineTo(right + slant, top);
        bars.lineTo(right, bottom);
        bars.lineTo(left, bottom);
        bars.closeSubpath();
    }
    // The bars stop inside the ring's hole except where they cross the ring.
    QPainterPath openSide;
    openSide.addRect(QRectF(c.x() - inner * 0.55, c.y() - outer, outer * 3, outer * 2));
    bars = bars.subtracted(openSide.intersected(hole));
    return ring.united(bars);
}

}  // namespace drawing
