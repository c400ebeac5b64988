// The two heraldic pictures of the welcome screen: a round black-and-white
// school emblem with a horseman, and a red shield with stars and a trellis.
// Both are neutral inventions that name no real school or place.

#include "decor_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>

#include <cmath>

namespace drawing::decor {
namespace {

QPolygonF star(QPointF centre, qreal outer, qreal inner, int points, qreal turn = -M_PI / 2)
{
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = turn + i * M_PI / points;
        const qreal r = i % 2 ? inner : outer;
        polygon << centre + QPointF(std::cos(a), std::sin(a)) * r;
    }
    return polygon;
}

// Letters set one by one along a circle, centred on `angle` (degrees,
// clockwise from three o'clock). Outside-up text runs clockwise; text on the
// lower half runs the other way so it too reads from left to right.
void arcText(QPainter& p, QPointF centre, qreal radius, qreal angle, const QString& text,
             const QFont& font, bool lower)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal degPerPixel = 180.0 / (M_PI * radius);
    qreal at = angle + (lower ? 1 : -1) * width / 2 * degPerPixel;
    p.setFont(font);
    for (const QChar c : text) {
        const qreal w = metrics.horizontalAdvance(c);
        const qreal mid = at + (lower ? -1 : 1) * w / 2 * degPerPixel;
        p.save();
        p.translate(centre);
        p.rotate(mid);
        p.translate(radius, 0);
        p.rotate(lower ? -90 : 90);
        // The letter's baseline lies towards the centre for the upper text and
        // away from it for the lower text, so both sit inside the ring.
        const qreal baseline = lower ? metrics.ascent() / 2 - 0.5 : metrics.ascent() / 2 - 0.5;
        p.drawText(QPointF(-w / 2, baseline), QString(c));
        p.restore();
        at += (lower ? -1 : 1) * w * degPerPixel;
    }
}

QPainterPath horseman()
{
    // Designed around the horse's body centre; one black silhouette.
    QPainterPath shape;
    shape.addEllipse(QPointF(0, 0), 17, 8.5);
    auto add = [&](QPainterPath part) { shape = shape.united(part); };
    add(thick(line({-10, -2}, {-18, -18}), 10));                    // neck
    add(thick(line({-19, -19}, {-26, -10}), 7));                    // head
    add(thick(line({-16, -22}, {-15, -27}), 2.5));                  // ear
    add(thick([] { QPainterPath l({-11, 4}); l.lineTo(-14, 14); l.lineTo(-12, 24); return l; }(), 3.6));
    add(thick([] { QPainterPath l({-7, 5}); l.lineTo(-3, 13); l.lineTo(-8, 19); return l; }(), 3.6));
    add(thick([] { QPainterPath l({11, 4}); l.lineTo(15, 14); l.lineTo(13, 24); return l; }(), 3.6));
    add(thick([] { QPainterPath l({7, 5}); l.lineTo(8, 15); l.lineTo(5, 24); return l; }(), 3.6));
    add(thick([] { QPainterPath l({16, -4}); l.quadTo(25, 0, 23, 14); return l; }(), 4.5));
    // Rider: body, head with cap, arm holding the reins.
    add(thick(line({2, -8}, {0, -24}), 8.5));
    add([] { QPainterPath h; h.addEllipse(QPointF(-0.5, -30.5), 4.4, 4.6); return h; }());
    add([] { QPainterPath c; c.addEllipse(QPointF(0, -34), 4.6, 2.8); return c; }());  // cap
    add(thick(line({-7.5, -33.2}, {-2, -33.2}), 1.6));              // its peak
    add(thick([] { QPainterPath l({0, -21}); l.lineTo(-7, -14); l.lineTo(-12, -15); return l; }(), 3.2));
    return shape.simplified();
}

}  // namespace

QImage drawSchoolEmblem(double density)
{
    QImage image = canvas({109, 114}, true, density);
    QPainter p(&image);
    smooth(p);
    const QPointF centre(54.5, 57);
    const QColor black(20, 20, 20);

    p.setPen(ink(2.4, black));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 52, 52);
    p.setPen(ink(1.0, black));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 49.2, 49.2);
    p.setPen(ink(1.6, black));
    p.drawEllipse(centre, 37, 37);

    QFont font("DejaVu Sans", 1, QFont::Bold);
    font.setPixelSize(10);
    p.setPen(black);
    arcText(p, centre, 43.2, -90, "BASISSCHOOL", font, false);
    arcText(p, centre, 43.2, 90, "DE LINDE", font, true);
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawPolygon(star(centre + QPointF(-43.2, 0), 4.6, 1.9, 5));
    p.drawPolygon(star(centre + QPointF(43.2, 0), 4.6, 1.9, 5));

    // The horseman, with a short stretch of ground under the hooves.
    QPainterPath rider = horseman();
    rider.translate(centre + QPointF(5, 3));
    p.setBrush(black);
    p.drawPath(rider);
    p.setPen(ink(0.9, Qt::white));
    p.setBrush(Qt::NoBrush);
    const QPointF o = centre + QPointF(5, 3);
    QPainterPath leg(o + QPointF(3, -8));
    leg.lineTo(o + QPointF(-2, -1));
    leg.lineTo(o + QPointF(-1, 6));
    p.drawPath(leg);
    p.drawLine(o + QPointF(-8, -14.5), o + QPointF(-23, -15));   // reins
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(o + QPointF(-20, -18), 1, 1);
    p.setPen(ink(1.6, black));
    p.drawLine(o + QPointF(-22, 26.5), o + QPointF(24, 26.5));

    // Small shield at the lower left.
    const QPointF s = centre + QPointF(-24, 14);
    QPainterPath shield(s + QPointF(-6, -7));
    shield.lineTo(s + QPointF(6, -7));
    shield.lineTo(s + QPointF(6, 0));
    shield.quadTo(s + QPointF(6, 6), s + QPointF(0, 9));
    shield.quadTo(s + QPointF(-6, 6), s + QPointF(-6, 0));
    shield.closeSubpath();
    fillOutlined(p, shield, Qt::white, ink(1.2, black));
    p.save();
    p.setClipPath(shield);
    p.fillRect(QRectF(s + QPointF(-6, -7), QSizeF(6, 17)), black);
    p.restore();
    return finished(image, true);
}

QImage drawCoatOfArms(double density)
{
    QImage image = canvas({150, 180}, false, density);
    QPainter p(&image);
    smooth(p);

    QPainterPath shield({14, 10});
    shield.lineTo(136, 10);
    shield.lineTo(136, 92);
    shield.cubicTo(136, 132, 110, 156, 75, 172);
    shield.cubicTo(40, 156, 14, 132, 14, 92);
    shield.closeSubpath();

    QLinearGradient red(14, 10, 136, 172);
    red.setColorAt(0, QColor(232, 44, 44));
    red.setColorAt(1, QColor(168, 14, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(shield);

    p.save();
    p.setClipPath(shield);
    // Trellis band across the middle: crossing bars held by nails.
    // Bars 20 apart at 45 degrees cross every 10 pixels down the band; each
    // crossing gets a nail.
    const QRectF band(0, 68, 150, 40);
    const qreal spacing = 20;
    const QColor steel(126, 146, 178), steelDark(62, 78, 108);
    p.setClipRect(band, Qt::IntersectClip);
    for (int k = -3; k < 9; ++k) {
        const qreal x = k * spacing;
        for (int dir : {1, -1}) {
            const QPointF a(x, dir > 0 ? band.top() : band.bottom());
            const QPointF b(x + band.height(), dir > 0 ? band.bottom() : band.top());
            p.setPen(ink(6.5, steelDark));
            p.drawLine(a, b);
            p.setPen(ink(4.5, steel));
            p.drawLine(a, b);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(steelDark);
    for (int row = 1; row < 4; ++row)
        for (int k = -3; k < 9; ++k)
            p.drawEllipse(QPointF(k * spacing + (row % 2 ? spacing / 2 : 0), band.top() + row * 10), 1.6, 1.6);
    p.restore();
    p.save();
    p.setClipPath(shield);
    p.setPen(ink(2.2, steelDark));
    p.drawLine(QPointF(0, band.top()), QPointF(150, band.top()));
    p.drawLine(QPointF(0, band.bottom()), QPointF(150, band.bottom()));

    // Three six-pointed stars in a row.
    for (qreal x : {42.0, 75.0, 108.0})
        fillOutlined(p, [&] { QPainterPath s; s.addPolygon(star({x, 40}, 13, 13 / std::sqrt(3.0), 6)); s.closeSubpath(); return s; }(),
                     Qt::white, ink(1.2, QColor(90, 20, 20)));

    // A soft sheen over the upper left.
    QLinearGradient sheen(14, 10, 80, 90);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), sheen);
    p.restore();

    p.setPen(ink(3.0, QColor(30, 20, 20)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    return finished(image, false);
}

}  // namespace drawing::decor
