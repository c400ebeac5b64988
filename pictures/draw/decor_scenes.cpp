// The larger cartoon pictures: the money bag and the presenter on the game
// chooser, the sun behind a cloud on the information screen.

#include "decor_paint.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <cmath>
#include <initializer_list>

namespace drawing::decor {
namespace {

// Builds a round path rather than drawing one, so callers can pass it to fillOutlined or unite it
// with other paths, as the cloud puffs do.
QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A banknote standing at a slant, `foot` being the middle of its lower edge:
// coloured paper, a paler panel and a euro sign.
void banknote(QPainter& p, QPointF foot, qreal angle, QColor colour)
{
    // save and restore bracket the transform, pens, brush and font set here, so the caller's
    // painter state is back as it was after each note.
    p.save();
    p.translate(foot);
    p.rotate(angle);
    // Shifting up by half the paper's 18-unit height puts its lower edge on the rotated x axis, so
    // the note pivots about `foot`: the paper runs from y -18 to 0 relative to the foot.
    p.translate(0, -9);
    const QRectF paper(-18, -9, 36, 18);
    QLinearGradient shade(paper.topLeft(), paper.bottomRight());
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(1, colour);
    p.setPen(ink(1.2, colour.darker(250)));
    p.setBrush(shade);
    p.drawRoundedRect(paper, 1.5, 1.5);
    p.setPen(ink(0.8, colour.darker(160)));
    p.setBrush(colour.lighter(160));
    p.drawEllipse(QPointF(7, 0), 5.5, 5.5);
    p.drawRect(QRectF(-14, -5, 10, 3.5));
    // setPixelSize replaces the point size passed here, so the sign's size is in painter units and
    // turns and scales with the note's transform.
    QFont font("DejaVu Sans", 1, QFont::Bold);
    font.setPixelSize(8);
    p.setFont(font);
    p.setPen(colour.darker(220));
    // The text box (0, -7, 14, 14) is centred on (7, 0), the same point as the pale circle, so the
    // sign sits inside it.
    p.drawText(QRectF(0, -7, 14, 14), Qt::AlignCenter, QString::fromUtf8("€"));
    p.restore();
}

}  // namespace

// Paints back to front: the opening's dark inside, the notes, the front frill, the body, folds,
// euro sign, then cord and knot, each layer hiding part of the one before.
QImage drawMoneyBag(double density)
{
    QImage image = canvas({104, 107}, true, density);
    QPainter p(&image);
    smooth(p);
    const QPen pen = ink(1.6);
    const QColor gold(240, 190, 30);

    // Inside of the opening, behind the notes.
    p.setPen(pen);
    p.setBrush(QColor(150, 100, 20));
    // A flat ellipse spanning x 27 to 77, framed by the frill's ends at x 25 and 79.
    p.drawEllipse(QPointF(52, 21), 25, 5);

    // Notes fanned out of the opening; their lower ends stay inside the bag.
    p.save();
    // Only y above 27 is painted, so each note is cut off just above its foot (y 26 to 28). The
    // green note is drawn last and so lies in front of the two red ones.
    p.setClipRect(QRectF(0, 0, 104, 27));
    // A negative angle tips a note's top to the left and a positive one to the right, because
    // rotate turns clockwise on a y-down canvas.
    banknote(p, {37, 28}, -37, QColor(215, 45, 45));
    banknote(p, {67, 28}, 35, QColor(215, 45, 45));
    banknote(p, {52, 26}, -6, QColor(60, 165, 75));
    p.restore();

    // Front of the gathered top, hiding the lower ends of the notes.
    QPainterPath frill;
    frill.moveTo(25, 19);
    frill.quadTo(32, 28, 42, 24);
    frill.quadTo(52, 30, 62, 24);
    frill.quadTo(72, 28, 79, 19);
    frill.quadTo(74, 31, 61, 37);
    frill.lineTo(43, 37);
    frill.quadTo(30, 31, 25, 19);
    // The gradient spans the frill's x range, 26 to 78; its bright stop at 0.4 falls near x 47,
    // left of centre, matching the body's highlight on the left.
    QLinearGradient frillShade(26, 0, 78, 0);
    frillShade.setColorAt(0, gold.darker(115));
    frillShade.setColorAt(0.4, QColor(255, 226, 110));
    frillShade.setColorAt(1, gold.darker(125));
    fillOutlined(p, frill, frillShade, pen);

    // The round body of the bag, its middle near the picture's centre so that
    // a small button showing only the centre still shows the bag.
    QPainterPath body;
    // The path starts and ends on the neck at y 35, two units above the frill's lower edge at 37,
    // so the body overlaps the frill and no gap shows. closeSubpath joins the two neck points with
    // a straight top.
    body.moveTo(44, 35);
    body.cubicTo(15, 43, 2, 72, 9, 90);
    body.quadTo(17, 105, 52, 105);
    body.quadTo(87, 105, 95, 90);
    body.cubicTo(102, 72, 89, 43, 60, 35);
    body.closeSubpath();
    // The highlight at (38, 58) lies up and left of the body's middle. Points farther than 60 from
    // it, such as the lower right around (95, 105), about 74 away, take the darkest stop.
    QRadialGradient bodyShade(QPointF(38, 58), 60);
    bodyShade.setColorAt(0, QColor(255, 242, 160));
    bodyShade.setColorAt(0.55, gold);
    bodyShade.setColorAt(1, QColor(190, 130, 10));
    fillOutlined(p, body, bodyShade, pen);

    // A few folds where the cord gathers the cloth.
    p.setPen(ink(1.1, QColor(170, 115, 10)));
    p.setBrush(Qt::NoBrush);
    // drawArc angles are sixteenths of a degree: the first fold is the upper-left quarter of its
    // ellipse (90 to 180 degrees) and the second the upper-right (0 to 90).
    p.drawArc(QRectF(37, 37, 12, 16), 90 * 16, 90 * 16);
    p.drawArc(QRectF(55, 37, 12, 16), 0, 90 * 16);

    // Euro sign on the front, embossed in darker yellow.
    QFont font("DejaVu Sans", 1, QFont::Bold);
    font.setPixelSize(38);
    QPainterPath euro;
    // addText puts the baseline at y 0, so the glyph lies mostly above the origin; the next lines
    // place it by its bounding box instead of by the font's metrics.
    euro.addText(0, 0, font, QString::fromUtf8("€"));
    const QRectF box = euro.boundingRect();
    // Moves the glyph's box centre onto (52, 70) whatever size the font gives it.
    euro.translate(QPointF(52, 70) - box.center());
    // A pale copy one unit down and right, drawn first without a pen, shows as a light edge beside
    // the dark sign and gives the embossed look.
    fillOutlined(p, euro.translated(1, 1), QColor(255, 245, 190), Qt::NoPen);
    fillOutlined(p, euro, QColor(205, 140, 10), ink(1.0, QColor(150, 95, 5)));

    // The cord round the neck, knotted, its ends hanging down.
    const QColor cord(150, 80, 30);
    // Three strokes: the band across the neck and two hanging ends. Each end is a temporary path
    // built in place by a lambda so the list can hold it.
    for (const QPainterPath& c : {line({41, 36}, {63, 36}), [] {
              QPainterPath end({61, 37});
              end.quadTo(66, 43, 64, 51);
              return end;
          }(), [] {
              QPainterPath end({62, 37});
              end.quadTo(71, 41, 72, 48);
              return end;
          }()}) {
        // Each stroke is drawn twice, a wide dark pen and then the narrower cord pen on top,
        // leaving a dark rim (4.2 - 2.4) / 2 = 0.9 wide on each side.
        p.setPen(ink(4.2, QColor(60, 30, 10)));
        p.drawPath(c);
        p.setPen(ink(2.4, cord));
        p.drawPath(c);
    }
    p.setPen(ink(1.2, QColor(60, 30, 10)));
    p.setBrush(cord.lighter(120));
    // The knot comes last so it covers the point near (61, 37) where the band and both ends meet.
    p.drawEllipse(QPointF(61.5, 36.5), 3.2, 2.8);
    return finished(image, true);
}

// Draws the board first, then the presenter from feet to head, so the arm and pointer lie over the
// board and the face over the neck and ears.
QImage drawPresenterBoard(double density)
{
    QImage image = canvas({365, 234}, true, density);
    QPainter p(&image);
    smooth(p);
    const QPen pen = ink(2.2);

    // The board: wooden frame round a blank grey surface, on a chalk tray.
    const QRectF frame(132, 6, 228, 176);
    QLinearGradient wood(frame.topLeft(), frame.bottomRight());
    wood.setColorAt(0, QColor(176, 112, 60));
    wood.setColorAt(1, QColor(120, 70, 30));
    p.setPen(pen);
    p.setBrush(wood);
    p.drawRoundedRect(frame, 4, 4);
    // The surface is inset by the frame's 11-unit border on every side, so it runs from (143, 17)
    // to (349, 171).
    const QRectF surface = frame.adjusted(11, 11, -11, -11);
    QLinearGradient grey(surface.topLeft(), surface.bottomRight());
    grey.setColorAt(0, QColor(206, 208, 212));
    grey.setColorAt(1, QColor(168, 170, 176));
    p.setPen(ink(1.6, QColor(80, 50, 20)));
    p.setBrush(grey);
    p.drawRect(surface);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    QPainterPath sheen;
    sheen.moveTo(surface.left() + 20, surface.top());
    sheen.lineTo(surface.left() + 70, surface.top());
    sheen.lineTo(surface.left() + 10, surface.bottom());
    sheen.lineTo(surface.left(), surface.bottom());
    sheen.lineTo(surface.left(), surface.top() + 40);
    // The slanted band is intersected with a rectangle path of the surface, built in the lambda,
    // so the sheen never spills onto the frame.
    p.drawPath(sheen.intersected([&] { QPainterPath s; s.addRect(surface); return s; }()));
    p.setPen(pen);
    p.setBrush(QColor(140, 84, 40));
    // The chalk tray, y 180 to 187, overlaps the frame's lower edge at 182; the stand's legs start
    // at its bottom.
    p.drawRoundedRect(QRectF(150, 180, 192, 7), 2, 2);
    // Legs of the stand.
    p.setBrush(QColor(130, 78, 36));
    p.drawRect(QRectF(160, 187, 8, 42));
    p.drawRect(QRectF(324, 187, 8, 42));

    const QColor suit(40, 80, 170), suitDark(24, 50, 120);
    const QColor skin(250, 205, 165);

    // Legs and shoes.
    QLinearGradient trousers(0, 150, 0, 222);
    trousers.setColorAt(0, suit);
    trousers.setColorAt(1, suitDark);
    // One outline for both legs: (63, 172) is the top of the gap between them, so the trouser legs
    // part 10 below the jacket's hem at 162.
    QPainterPath legs;
    legs.moveTo(40, 150);
    legs.lineTo(86, 150);
    legs.lineTo(84, 220);
    legs.lineTo(67, 220);
    legs.lineTo(63, 172);
    legs.lineTo(59, 220);
    legs.lineTo(42, 220);
    legs.closeSubpath();
    fillOutlined(p, legs, trousers, pen);
    p.setBrush(QColor(35, 30, 30));
    p.drawRoundedRect(QRectF(30, 216, 31, 12), 6, 6);
    p.drawRoundedRect(QRectF(65, 216, 31, 12), 6, 6);

    // Jacket.
    QPainterPath jacket;
    jacket.moveTo(40, 90);
    jacket.quadTo(62, 82, 86, 90);
    jacket.quadTo(94, 120, 90, 162);
    jacket.lineTo(36, 162);
    jacket.quadTo(32, 120, 40, 90);
    QLinearGradient cloth(30, 0, 95, 0);
    cloth.setColorAt(0, suitDark);
    cloth.setColorAt(0.45, suit.lighter(120));
    cloth.setColorAt(1, suitDark);
    fillOutlined(p, jacket, cloth, pen);

    // Shirt, tie and lapels.
    QPainterPath shirt;
    shirt.moveTo(52, 87);
    shirt.lineTo(74, 87);
    shirt.lineTo(63, 124);
    shirt.closeSubpath();
    // The shirt triangle's tip at (63, 124) is also the tie's tip, and the lapel lines drawn next
    // meet just below it at (63, 126).
    fillOutlined(p, shirt, Qt::white, ink(1.6));
    QPainterPath tie;
    tie.moveTo(60, 90);
    tie.lineTo(66, 90);
    tie.lineTo(65, 95);
    tie.lineTo(68, 118);
    tie.lineTo(63, 124);
    tie.lineTo(58, 118);
    tie.lineTo(61, 95);
    tie.closeSubpath();
    fillOutlined(p, tie, QColor(210, 30, 40), ink(1.4));
    p.setPen(ink(1.8));
    p.drawLine(QPointF(52, 87), QPointF(63, 126));
    p.drawLine(QPointF(74, 87), QPointF(63, 126));
    // The jacket's front edge runs from where the lapels meet down to y 160, with the two buttons
    // 4 units to its right.
    p.drawLine(QPointF(63, 126), QPointF(63, 160));
    p.setBrush(QColor(240, 240, 240));
    for (qreal y : {136.0, 150.0})
        p.drawEllipse(QPointF(67, y), 2, 2);

    // The other arm hangs at his side, the sleeve over the jacket's edge.
    QPainterPath sideArm({42, 96});
    sideArm.quadTo(30, 116, 31, 142);
    // The sleeve is filled with the jacket's `cloth` gradient so both read as one fabric. The
    // hand's centre at (31.5, 149) sits one radius, 7, below the sleeve's end at (31, 142).
    fillOutlined(p, thick(sideArm, 14), cloth, pen);
    fillOutlined(p, circle({31.5, 149}, 7), skin, pen);

    // Pointing arm reaching up to the board, with a pointer stick.
    QPainterPath arm({82, 96});
    arm.quadTo(104, 88, 118, 70);
    fillOutlined(p, thick(arm, 15), suit, pen);
    p.setPen(ink(4.5, QColor(60, 30, 10)));
    // The stick is two lines: a dark 4.5 pen, then a light 2.5 pen that stops half a unit short at
    // (195, 30.5), leaving a dark tip. The tip at (196, 30) lies on the board's surface.
    p.drawLine(QPointF(124, 64), QPointF(196, 30));
    p.setPen(ink(2.5, QColor(196, 150, 90)));
    p.drawLine(QPointF(124, 64), QPointF(195, 30.5));
    // The hand is drawn after the stick so it covers the stick's lower end at (124, 64).
    fillOutlined(p, circle({123, 65}, 7.5), skin, pen);

    // Head: ears, face, hair and a friendly expression.
    fillOutlined(p, circle({40, 58}, 6), skin, pen);
    fillOutlined(p, circle({86, 58}, 6), skin, pen);
    p.setBrush(skin);
    p.drawRect(QRectF(55, 74, 16, 14));
    QPainterPath face;
    face.addEllipse(QPointF(63, 55), 23, 26);
    fillOutlined(p, face, skin, pen);
    QPainterPath hair;
    hair.moveTo(40, 56);
    hair.cubicTo(34, 30, 52, 24, 66, 28);
    hair.cubicTo(80, 26, 92, 36, 86, 56);
    hair.quadTo(84, 42, 72, 40);
    hair.quadTo(60, 46, 48, 40);
    hair.quadTo(42, 46, 40, 56);
    fillOutlined(p, hair, QColor(110, 64, 30), pen);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(55, 55), 5, 6);
    p.drawEllipse(QPointF(72, 55), 5, 6);
    p.setBrush(QColor(40, 40, 60));
    // The pupils sit 2 units right of each eye's centre, so he looks towards the board.
    p.drawEllipse(QPointF(57, 55), 2.6, 3.2);
    p.drawEllipse(QPointF(74, 55), 2.6, 3.2);
    p.setPen(ink(2.2));
    p.setBrush(Qt::NoBrush);
    // Arcs from 30 to 150 degrees are the tops of their ellipses, giving raised brows; the nose
    // arc below, 200 to 340 degrees, is the bottom of its ellipse.
    p.drawArc(QRectF(49, 44, 12, 6), 30 * 16, 120 * 16);
    p.drawArc(QRectF(66, 44, 12, 6), 30 * 16, 120 * 16);
    p.setPen(ink(1.8, QColor(160, 90, 60)));
    p.drawArc(QRectF(60, 56, 8, 10), 200 * 16, 140 * 16);
    // Both curves run between (52, 68) and (74, 68). The first bends to y 73 at its middle and the
    // return one to 70.5, leaving an open smile 2.5 deep.
    QPainterPath mouth({52, 68});
    mouth.quadTo(63, 78, 74, 68);
    mouth.quadTo(63, 73, 52, 68);
    fillOutlined(p, mouth, QColor(170, 40, 40), ink(1.8));
    return finished(image, true);
}

// Draws the rays, then the disc over their inner ends, then the face, and the two clouds last, so
// the clouds hide the sun's lower part.
QImage drawSunBehindCloud(double density)
{
    QImage image = canvas({168, 174}, true, density);
    QPainter p(&image);
    smooth(p);
    const QPointF sun(104, 60);
    const qreal radius = 38;

    // Red rays, long and short in turn.
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays 22.5 degrees (pi / 8) apart; with y pointing down, i = 4 points straight
        // down and i = 12 straight up.
        const qreal a = i * M_PI / 8;
        // Even rays reach 58 from the centre and odd ones 51; the long one at i = 0 ends at x 162,
        // inside the 168-wide picture.
        const qreal reach = (i % 2 ? 51 : 58);
        const qreal spread = 0.13;
        QPainterPath ray;
        // Each ray is a thin triangle with its base points 0.13 radians either side of its
        // direction, at radius 40, just outside the disc's 38. For i = 0 the base is near (143.7,
        // 54.8) and (143.7, 65.2) and the tip at (162, 60).
        ray.moveTo(sun + QPointF(std::cos(a - spread), std::sin(a - spread)) * (radius + 2));
        ray.lineTo(sun + QPointF(std::cos(a), std::sin(a)) * reach);
        ray.lineTo(sun + QPointF(std::cos(a + spread), std::sin(a + spread)) * (radius + 2));
        ray.closeSubpath();
        // The gradient runs from the sun's centre to the tip, so only its outer part shows. A long
        // ray starts at 40 / 58 ≈ 0.69 of the way, past the orange stop at 0.6, and reddens
        // towards the tip.
        QLinearGradient glow(sun, sun + QPointF(std::cos(a), std::sin(a)) * reach);
        glow.setColorAt(0.6, QColor(250, 110, 40));
        glow.setColorAt(1, QColor(215, 25, 25));
        fillOutlined(p, ray, glow, ink(1.4, QColor(140, 20, 10)));
    }
    // The highlight is centred 12 left and 14 above the middle. With radius 1.4 × 38 = 53.2, the
    // lower right rim, about 56 away, takes the last orange stop.
    QRadialGradient disc(sun - QPointF(12, 14), radius * 1.4);
    disc.setColorAt(0, QColor(255, 250, 170));
    disc.setColorAt(0.5, QColor(255, 220, 40));
    disc.setColorAt(1, QColor(245, 170, 20));
    fillOutlined(p, circle(sun, radius), disc, ink(2.0, QColor(190, 100, 10)));

    // Smiling face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(sun + QPointF(-12, -10), 4, 5.5);
    p.drawEllipse(sun + QPointF(14, -10), 4, 5.5);
    p.setBrush(Qt::white);
    p.drawEllipse(sun + QPointF(-11, -12), 1.4, 1.6);
    p.drawEllipse(sun + QPointF(15, -12), 1.4, 1.6);
    p.setBrush(QColor(250, 120, 90, 140));
    p.drawEllipse(sun + QPointF(-22, 2), 6, 4);
    p.drawEllipse(sun + QPointF(24, 2), 6, 4);
    p.setPen(ink(2.6, QColor(140, 50, 10)));
    p.setBrush(Qt::NoBrush);
    // The span from 200 to 340 degrees is the bottom of a 32 by 24 ellipse, so the line curves up
    // at both ends into a smile.
    p.drawArc(QRectF(sun + QPointF(-16, -6), QSizeF(32, 24)), 200 * 16, 140 * 16);

    // A cloud is a capsule (corner radius half its height) united with round puffs given as x, y
    // and radius. Uniting before filling gives one outline round the whole cloud instead of
    // overlapping circles.
    auto cloud = [&](std::initializer_list<std::array<qreal, 3>> puffs, QRectF base) {
        QPainterPath shape;
        shape.addRoundedRect(base, base.height() / 2, base.height() / 2);
        for (const auto& puff : puffs)
            shape = shape.united(circle({puff[0], puff[1]}, puff[2]));
        const QRectF box = shape.boundingRect();
        // The vertical gradient is set from the cloud's own bounding box, so each cloud shades
        // from a pale top to a grey base whatever its size.
        QLinearGradient grey(0, box.top(), 0, box.bottom());
        grey.setColorAt(0, QColor(246, 248, 252));
        grey.setColorAt(0.6, QColor(200, 205, 214));
        grey.setColorAt(1, QColor(150, 156, 168));
        fillOutlined(p, shape, grey, ink(2.0, QColor(80, 86, 100)));
    };
    // The large cloud's highest puff reaches y 96 - 29 = 67, covering the sun's lower part down to
    // its bottom at 98.
    cloud({{36, 108, 24}, {66, 96, 29}, {98, 108, 24}, {124, 118, 18}, {19, 122, 15}},
          QRectF(5, 108, 139, 28));
    // The small cloud sits below the large one, its base spanning y 156 to 172 of the picture's
    // 174.
    cloud({{98, 158, 11}, {116, 152, 14}, {134, 160, 10}}, QRectF(84, 156, 62, 16));
    return finished(image, true);
}

}  // namespace drawing::decor
