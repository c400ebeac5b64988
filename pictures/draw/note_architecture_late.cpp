// The younger styles: Baroque, iron and glass, and modern.
#include "note_architecture.h"

#include "note_stone.h"

#include <QLinearGradient>
#include <QtMath>

namespace drawing::note {

using namespace stone;

namespace {

// A thick curling band of stone, drawn as an outlined stroke.
void scroll(QPainter& p, const QPainterPath& curve, const Palette& c, double thickness)
{
    // NoBrush is needed because the curve is open and a brush would fill the area it encloses. The
    // curve is stroked twice: first with the dark outline pen, 1.6 wider, then with the lighter
    // body pen, so about 0.8 units of dark rim stay visible on each side.
    p.setBrush(Qt::NoBrush);
    QPen outline = line(c, thickness + 1.6);
    p.setPen(outline);
    p.drawPath(curve);
    QPen body(mix(c.pale, Qt::white, 0.25), thickness);
    body.setCapStyle(Qt::RoundCap);
    p.setPen(body);
    p.drawPath(curve);
}

// The rolled-up end of a scroll: a stone disc with a spiral cut into it.
void volute(QPainter& p, QPointF centre, double radius, double direction, const Palette& c)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    block(p, disc, c);
    QPainterPath spiral;
    // Thirty-one points step by π/8 from the top of the disc, making almost two turns. The radius
    // shrinks from 0.85 to about 0.1 of the disc's radius (0.85 × 4/34 at i = 30). Because y is
    // negated for the screen, direction 1 winds counter-clockwise and −1 clockwise.
    for (int i = 0; i <= 30; ++i) {
        const double a = M_PI / 2 + direction * i * M_PI / 8;
        const double r = radius * 0.85 * (1.0 - i / 34.0);
        const QPointF pt = centre + QPointF(r * std::cos(a), -r * std::sin(a));
        i ? spiral.lineTo(pt) : spiral.moveTo(pt);
    }
    p.setPen(line(c, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spiral);
}

}  // namespace

void baroqueDoorway(QPainter& p, double width, const Palette& c)
{
    const double cx = width / 2;

    block(p, QRectF(cx - 44, 24, 88, 76), c);
    // Curved steps.
    for (int i = 0; i < 2; ++i) {
        QPainterPath step;
        const double y = 94 + i * 3, half = 26 + i * 6;
        step.moveTo(cx - half, 100);
        step.lineTo(cx - half, y + 2);
        step.quadTo(cx, y - 4, cx + half, y + 2);
        step.lineTo(cx + half, 100);
        step.closeSubpath();
        block(p, step, c);
    }

    // Door under a fanlight, framed by a moulded arch.
    block(p, archRing(cx, 56, 16, 20), c);
    // The whole opening is glazed first. The door leaves below the springing at 56 are then
    // painted dark over the glass, so only the half-circle fanlight, which reaches up to 40, stays
    // glazed. Its five spokes at 30° steps end on the arch.
    const QPainterPath door = roundArch(cx - 16, cx + 16, 56, 94);
    glass(p, door, c);
    p.setPen(line(c, 0.8));
    for (int i = 1; i < 6; ++i) {
        const double a = M_PI * i / 6;
        p.drawLine(QPointF(cx, 56), QPointF(cx - 16 * std::cos(a), 56 - 16 * std::sin(a)));
    }
    QPainterPath leaves;
    leaves.addRect(QRectF(cx - 16, 56, 32, 38));
    darkness(p, leaves, c);
    p.setPen(line(c, 0.7));
    p.setBrush(mix(c.dark, c.base, 0.5));
    // Each leaf has two panels: the upper one starts at 60 and is 13 tall, the lower starts at 76
    // and is 15 tall, chosen by the y < 70 test. The leaves span cx−13.5 to cx−2.5 and cx+2.5 to
    // cx+13.5, on either side of the centre joint drawn next.
    for (double x : {cx - 13.5, cx + 2.5})
        for (double y : {60.0, 76.0})
            p.drawRoundedRect(QRectF(x, y, 11, y < 70 ? 13 : 15), 2, 2);
    p.drawLine(QPointF(cx, 56), QPointF(cx, 94));
    // It spans 34 to 42, straddling the arch ring, whose outer crest is at 36 and inner crest at
    // 40.
    block(p, QRectF(cx - 3.5, 34, 7, 8), c);  // keystone

    // Paired columns on both sides.
    for (double side : {-1.0, 1.0}) {
        column(p, cx + side * 26, 32, 94, 6.5, c, true);
        column(p, cx + side * 36, 32, 94, 6.5, c, true);
    }
    // An entablature that steps forward over the columns.
    block(p, QRectF(cx - 42, 25, 84, 7), c);
    // The forward blocks span 22 to 41 units from the centre, over both capitals of each pair;
    // each capital is about 9.75 wide, at ±26 and ±36.
    block(p, QRectF(cx - 41, 23, 19, 9), c);
    block(p, QRectF(cx + 22, 23, 19, 9), c);

    // Broken pediment: two scrolls curling towards a shell cartouche.
    for (double side : {-1.0, 1.0}) {
        // Each scroll rises from the end of the entablature at ±42, curls inwards and ends at
        // (±16, 8). The volute disc drawn next at ±15 covers that end, and its direction is
        // mirrored so the two spirals reflect each other.
        QPainterPath curve;
        curve.moveTo(cx + side * 42, 22);
        curve.cubicTo(cx + side * 42, 6, cx + side * 24, 1, cx + side * 16, 8);
        scroll(p, curve, c, 3.2);
        volute(p, QPointF(cx + side * 15, 11.5), 4.2, side < 0 ? 1 : -1, c);
    }
    // The cartouche ellipse spans y 4 to 22. Seven shell ribs fan out from (cx, 20) at angles from
    // 0.15π to 0.85π, and the middle rib reaches (cx, 6).
    QPainterPath cartouche;
    cartouche.addEllipse(QPointF(cx, 13), 6.5, 9);
    block(p, cartouche, c);
    p.setPen(line(c, 0.6));
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI * (0.15 + 0.7 * i / 6);
        p.drawLine(QPointF(cx, 20), QPointF(cx - 5.5 * std::cos(a), 20 - 14 * std::sin(a)));
    }
}

void ironAndGlass(QPainter& p, double width, const Palette& c)
{
    const double cx = width / 2;
    // spring is the height where the half circle starts and r is its radius, so the glazed front
    // spans cx−40 to cx+40 with its crown at 18. The 10-wide piers centred at cx±45 stand just
    // outside it.
    const double spring = 58, r = 40;
    const QColor iron = c.deep;

    // Stone piers carry the vault.
    for (double side : {-1.0, 1.0}) {
        block(p, QRectF(cx + side * 45 - 5, 46, 10, 54), c);
        block(p, QRectF(cx + side * 45 - 6.5, 42, 13, 4), c);
    }
    const QPainterPath front = roundArch(cx - r, cx + r, spring, 100);
    glass(p, front, c);

    // The tracery is clipped to the arch so the iron lines stop at its outline. The restore
    // further down removes the clip before the chords and rib, which must show in full.
    p.save();
    p.setClipPath(front);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(iron, 0.9));
    // Rings and ribs of the fan above the springing line.
    for (double ring : {14.0, 27.0})
        p.drawEllipse(QPointF(cx, spring), ring, ring);
    // Eleven ribs at 15° steps. Odd ribs start at the outer ring (27) and even ones at the inner
    // ring (14), so the outer band carries every rib and the band between the rings only every
    // second one.
    for (int i = 1; i < 12; ++i) {
        const double a = M_PI * i / 12;
        const QPointF dir(-std::cos(a), -std::sin(a));
        p.drawLine(QPointF(cx, spring) + dir * (i % 2 ? 27 : 14), QPointF(cx, spring) + dir * r);
    }
    // Inside the inner ring, three spokes run out at 45° steps.
    for (int i = 1; i < 4; ++i) {
        const double a = M_PI * i / 4;
        p.drawLine(QPointF(cx, spring), QPointF(cx - 14 * std::cos(a), spring - 14 * std::sin(a)));
    }
    // Mullions and transoms of the lower glazing.
    for (double x = cx - 30; x <= cx + 31; x += 10)
        p.drawLine(QPointF(x, spring), QPointF(x, 100));
    // Transoms fall at 72, 85 and 98. The mullions above run from cx−30 to cx+30 every 10, and
    // their cx+31 bound absorbs rounding in the repeated additions.
    for (double y = 72; y < 100; y += 13)
        p.drawLine(QPointF(cx - r, y), QPointF(cx + r, y));
    // A lattice girder along the springing line.
    p.setPen(QPen(iron, 0.7));
    // Sixteen V shapes, each 5 wide and 4 deep, zigzag between the two chords drawn at spring and
    // spring + 4 once the clip is gone.
    for (double x = cx - r; x < cx + r; x += 5) {
        p.drawLine(QPointF(x, spring), QPointF(x + 2.5, spring + 4));
        p.drawLine(QPointF(x + 2.5, spring + 4), QPointF(x + 5, spring));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(iron, 1.4));
    p.drawLine(QPointF(cx - r, spring), QPointF(cx + r, spring));
    p.drawLine(QPointF(cx - r, spring + 4), QPointF(cx + r, spring + 4));

    // The riveted outer rib.
    p.setPen(QPen(iron, 3));
    // front includes the straight sides and the base, so the 3-wide pen outlines the whole
    // opening.
    p.drawPath(front);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(c.pale, Qt::white, 0.5));
    // Seventeen rivets at π/16 steps along the half circle, centred on the rib, running from the
    // left springing point over the crown to the right one.
    for (int i = 0; i <= 16; ++i) {
        const double a = M_PI * i / 16;
        p.drawEllipse(QPointF(cx - r * std::cos(a), spring - r * std::sin(a)), 0.7, 0.7);
    }
}

void modernFacade(QPainter& p, double width, const Palette& c)
{
    const double cx = width / 2;
    // The front face is 38 wide, from cx−26 to cx+12, and rises to 4. The side face recedes a
    // further 18 to the right, and its top drops to 14 to suggest perspective.
    const double left = cx - 26, right = cx + 12, top = 4, sideRight = cx + 30, sideTop = 14;

    // Low wing of concrete bands and window strips.
    block(p, QRectF(cx - 46, 58, 22, 42), c);
    p.setPen(Qt::NoPen);
    // Window strips at 63, 72, 81 and 90, each 4 tall, leave concrete bands between them.
    for (double y = 63; y < 98; y += 9) {
        QPainterPath strip;
        strip.addRect(QRectF(cx - 45, y, 19, 4));
        glass(p, strip, c);
    }

    // The tower: a glass curtain wall on a fine grid.
    QPainterPath face;
    face.addRect(QRectF(left, top, right - left, 100 - top));
    glass(p, face, c);
    QPainterPath side;
    side.moveTo(right, top);
    side.lineTo(sideRight, sideTop);
    side.lineTo(sideRight, 100);
    side.lineTo(right, 100);
    side.closeSubpath();
    p.setPen(line(c));
    // A horizontal gradient of base mixed towards dark and deep fills the side face, so it reads
    // darker than the glazed front.
    QLinearGradient dusk(right, 0, sideRight, 0);
    dusk.setColorAt(0, mix(c.base, c.dark, 0.45));
    dusk.setColorAt(1, mix(c.base, c.deep, 0.55));
    p.setBrush(dusk);
    p.drawPath(side);

    const int columns = 5, rows = 12;
    p.setPen(QPen(mix(c.dark, c.deep, 0.5), 0.7));
    for (int i = 1; i < columns; ++i) {
        const double x = left + (right - left) * i / columns;
        p.drawLine(QPointF(x, top), QPointF(x, 100));
    }
    // Front rows fall every 8 units (4 + 96·j/12). The side's rows are spread over 14 to 100
    // instead, so each one slopes: row 6 runs from 52 at the corner to 57 at the far edge.
    for (int j = 1; j < rows; ++j) {
        const double y = top + (100 - top) * j / rows;
        p.drawLine(QPointF(left, y), QPointF(right, y));
        const double ys = sideTop + (100 - sideTop) * j / rows;
        p.drawLine(QPointF(right, y), QPointF(sideRight, ys));
    }
    // Two side verticals at thirds of its width, each starting on the sloping top edge at y = 4 +
    // 10·i/3.
    for (int i = 1; i < 3; ++i) {
        const double x = right + (sideRight - right) * i / 3;
        const double y = top + (sideTop - top) * i / 3;
        p.drawLine(QPointF(x, y), QPointF(x, 100));
    }
    // A few panes catch the sky.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    // Each pair is {column, row} in the 5 × 12 front grid. A pane is 7.6 by 8 and is drawn inset
    // 0.5 on each side so the grid lines stay visible; {3, 5} gives a 6.6 × 7 pane at left + 23.3,
    // y 44.5.
    const int bright[][2] = {{0, 1}, {1, 1}, {0, 2}, {3, 5}, {4, 5}, {4, 6}, {2, 9}, {1, 10}};
    for (const auto& pane : bright) {
        const double w = (right - left) / columns, h = (100 - top) / rows;
        p.drawRect(QRectF(left + pane[0] * w + 0.5, top + pane[1] * h + 0.5, w - 1, h - 1));
    }
    // Thin roof slab reaching out over the entrance.
    block(p, QRectF(left - 3, top - 2.5, right - left + 6, 2.5), c);
    // A second slab at 92–94 runs from cx−30 to cx−10, jutting 4 past the tower's left edge over
    // the low wing.
    block(p, QRectF(cx - 30, 92, 20, 2), c);
}

}  // namespace drawing::note
