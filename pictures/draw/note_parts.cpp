/*
 * Draws the parts shared by every note front: a flag with a ring of twelve stars, bold text turned
 * into an outline scaled to an exact ink height, paths with a halo behind them, and a metallic
 * hologram as a stripe or a rounded patch. textPath does not paint; it supplies the outlines that
 * paintFoil engraves. paintHaloed lays a widened copy of a path under its fill. paintFlag and
 * paintFoil save and restore the painter, so the pen, brush and clip they set do not reach the
 * caller.
 */
#include "note_parts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

namespace drawing::note {

namespace {

// Ten vertices alternate between the outer and inner radius at 36° steps. Starting at −π/2 puts
// the first outer point straight up, since y grows downward.
QPainterPath star(QPointF centre, double outer)
{
    const double inner = outer * 0.382;
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p = centre + QPointF(r * std::cos(a), r * std::sin(a));
        i ? path.lineTo(p) : path.moveTo(p);
    }
    path.closeSubpath();
    return path;
}

// Metallic foil: bands of light and shade with a faint rainbow across.
void fillFoil(QPainter& painter, const QPainterPath& shape, const QRectF& area)
{
    // A horizontal band of greys with bright peaks at 0.3 and 0.8 of the width is filled first. A
    // diagonal rainbow of five hues at alpha 60 then goes over it, so the metal still shows
    // through.
    QLinearGradient metal(area.topLeft(), area.topRight());
    metal.setColorAt(0.0, QColor(168, 170, 176));
    metal.setColorAt(0.3, QColor(246, 247, 250));
    metal.setColorAt(0.55, QColor(196, 198, 204));
    metal.setColorAt(0.8, QColor(238, 239, 243));
    metal.setColorAt(1.0, QColor(160, 162, 168));
    painter.fillPath(shape, metal);

    QLinearGradient rainbow(area.topLeft(), area.bottomRight());
    const QColor hues[] = {{255, 120, 160}, {255, 220, 110}, {120, 230, 150}, {110, 180, 255}, {200, 130, 255}};
    for (int i = 0; i < 5; ++i) {
        QColor c = hues[i];
        c.setAlpha(60);
        rainbow.setColorAt(i / 4.0, c);
    }
    painter.fillPath(shape, rainbow);
}

}  // namespace

void paintFlag(QPainter& painter, const QRectF& field)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 51, 153));
    painter.drawRect(field);
    const QPointF centre = field.center();
    // Star i sits i × 30° clockwise from the top of a ring whose radius is a third of the field's
    // height. For a field 27 high, the ring radius is 9 and each star's outer radius is about 2.1.
    const double ring = field.height() / 3;
    const double starSize = field.height() / 13;
    painter.setBrush(QColor(255, 204, 0));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        painter.drawPath(star(centre + QPointF(ring * std::sin(a), -ring * std::cos(a)), starSize));
    }
    painter.restore();
}

QPainterPath textPath(const QString& text, double height, QPointF anchor, bool alignRight, const QString& family)
{
    QFont font(family);
    font.setBold(true);
    // The text is laid out at a fixed 200-pixel size and measured. It is the ink box, not the
    // font's line height, that is then scaled to `height`.
    font.setPixelSize(200);
    font.setKerning(false);
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF ink = raw.boundingRect();
    const double scale = height / ink.height();
    // Transforms apply last-first: the ink's top-left moves to the origin, is scaled, then moves
    // to the anchor. For example, ink 150 tall and 300 wide with height 30 gives scale 0.2 and a
    // width of 60, so right-aligned at x 500 the ink starts at 440.
    QTransform t;
    t.translate(alignRight ? anchor.x() - ink.width() * scale : anchor.x(), anchor.y());
    t.scale(scale, scale);
    t.translate(-ink.left(), -ink.top());
    return t.map(raw);
}

void paintHaloed(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& halo, double haloWidth)
{
    QPainterPathStroker stroker;
    // The stroke is twice haloWidth wide, so it reaches haloWidth beyond the outline. Uniting it
    // with the path fills the inside as well, so the halo lies entirely under the fill.
    stroker.setWidth(haloWidth * 2);
    stroker.setJoinStyle(Qt::RoundJoin);
    painter.fillPath(stroker.createStroke(path).united(path), halo);
    painter.fillPath(path, fill);
}

void paintFoil(QPainter& painter, const QRectF& area, Hologram kind, int value, double unit)
{
    painter.save();
    QPainterPath shape;
    if (kind == Hologram::Stripe)
        shape.addRect(area);
    else
        shape.addRoundedRect(area, area.width() * 0.28, area.width() * 0.28);
    fillFoil(painter, shape, area);

    painter.setClipPath(shape);
    const QColor engraving(120, 124, 134, 150);
    if (kind == Hologram::Stripe) {
        // Small value numerals and stars running down the stripe.
        const double step = area.width() * 1.15;
        int i = 0;
        for (double y = area.top() + step * 0.3; y < area.bottom(); y += step, ++i) {
            if (i % 2) {
                painter.fillPath(star(QPointF(area.center().x(), y + step * 0.3), area.width() * 0.26), engraving);
            } else {
                const QPainterPath digits = textPath(QString::number(value), area.width() * 0.42,
                                                     QPointF(0, y + step * 0.1));
                painter.fillPath(digits.translated(area.center().x() - digits.boundingRect().center().x(), 0),
                                 engraving);
            }
        }
        // These edge lines lie on the clip boundary, so only the inner half of each line shows.
        painter.setPen(QPen(QColor(130, 134, 142), unit * 0.5));
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.drawLine(area.topRight(), area.bottomRight());
    } else {
        // The value, embossed, under rays of light.
        painter.setPen(QPen(QColor(255, 255, 255, 140), unit * 0.5));
        const QPointF c = area.center();
        // Sixteen rays at 22.5° steps, each as long as the patch is tall, so the clip ends them at
        // the rim.
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            painter.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * area.height());
        }
        const QPainterPath digits = textPath(QString::number(value), area.height() * 0.26, QPointF(0, 0));
        const QRectF b = digits.boundingRect();
        // fit only ever shrinks the value, keeping it within 0.62 of the patch width. The
        // transform moves the digits' centre to the origin, scales them, then places them on the
        // patch centre.
        const double fit = std::min(1.0, area.width() * 0.62 / b.width());
        QTransform t;
        t.translate(c.x(), c.y());
        t.scale(fit, fit);
        t.translate(-b.center().x(), -b.center().y());
        const QPainterPath placed = t.map(digits);
        // A white copy offset half a unit down and right sits under the grey digits and gives them
        // an embossed edge.
        painter.fillPath(placed.translated(unit * 0.5, unit * 0.5), QColor(255, 255, 255, 200));
        painter.fillPath(placed, engraving);
        // Clipping is turned off so the rim shows its full pen width; restore brings the earlier
        // clip state back.
        painter.setClipping(false);
        painter.setPen(QPen(QColor(130, 134, 142), unit * 0.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
    painter.restore();
}

}  // namespace drawing::note
