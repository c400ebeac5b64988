/*
 * Coin relief is built from a metal's three colours and the linear blend between them. The brushes
 * are gradients in the coin's own units, brightest toward the upper left, so they must be used on
 * shapes centred at the origin. emboss and raisedLine draw offset copies of a path, dark below
 * right and light above left, to fake depth. lettering and star only build paths, which callers
 * then fill with these brushes.
 */
#include "relief.h"

#include <QFont>
#include <QRadialGradient>
#include <QLinearGradient>
#include <QTransform>

#include <cmath>

namespace drawing::relief {

// Each metal lists its light, base and dark colours, in that order.
Metal copper() { return {QColor(246, 178, 140), QColor(196, 106, 66), QColor(104, 46, 24)}; }
Metal nordicGold() { return {QColor(255, 240, 170), QColor(214, 172, 72), QColor(122, 88, 24)}; }
Metal silver() { return {QColor(250, 251, 252), QColor(172, 176, 183), QColor(78, 82, 90)}; }

// Each channel moves linearly from a to b; with base red 196 and light red 246, t = 0.45 gives
// 218.5. Alpha is not carried over.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QBrush fieldBrush(const Metal& m, double radius)
{
    // The bright spot sits above left of centre, and a radius of 1.6 reaches past the coin's lower
    // right edge, so the gradient covers the whole disc.
    QRadialGradient g(QPointF(-0.35 * radius, -0.4 * radius), 1.6 * radius);
    g.setColorAt(0.0, mix(m.base, m.light, 0.45));
    g.setColorAt(0.45, m.base);
    g.setColorAt(1.0, mix(m.base, m.dark, 0.45));
    return g;
}

QBrush raisedBrush(const Metal& m, double radius)
{
    QRadialGradient g(QPointF(-0.4 * radius, -0.45 * radius), 1.7 * radius);
    g.setColorAt(0.0, mix(m.base, m.light, 0.85));
    g.setColorAt(0.5, mix(m.base, m.light, 0.35));
    g.setColorAt(1.0, mix(m.base, m.dark, 0.2));
    return g;
}

QBrush slopeBrush(const Metal& m, double radius, bool rises)
{
    // The gradient runs along the diagonal from upper left to lower right; rises decides which end
    // is light.
    QLinearGradient g(QPointF(-radius, -radius) * 0.7, QPointF(radius, radius) * 0.7);
    g.setColorAt(rises ? 0.0 : 1.0, mix(m.base, m.light, 0.8));
    g.setColorAt(0.5, m.base);
    g.setColorAt(rises ? 1.0 : 0.0, mix(m.base, m.dark, 0.75));
    return g;
}

// Shadow first, light edge next, face last: the face covers both, so only a thin dark rim on the
// lower right and a light rim on the upper left remain. save and restore leave the caller's pen
// and brush as they were.
void emboss(QPainter& p, const QPainterPath& shape, const Metal& m, double pixel, const QBrush& face)
{
    p.save();
    p.setPen(Qt::NoPen);
    QColor shadow = m.dark;
    shadow.setAlpha(190);
    p.setBrush(shadow);
    p.drawPath(shape.translated(0.9 * pixel, 0.9 * pixel));
    QColor light = m.light;
    light.setAlpha(220);
    p.setBrush(light);
    p.drawPath(shape.translated(-0.6 * pixel, -0.6 * pixel));
    p.setBrush(face);
    p.drawPath(shape);
    p.restore();
}

void raisedLine(QPainter& p, const QPainterPath& line, const Metal& m, double pixel, double width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    QColor shadow = m.dark;
    shadow.setAlpha(150);
    // Flat caps keep the line from reaching past its ends.
    p.setPen(QPen(shadow, width, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(line.translated(0.5 * pixel, 0.5 * pixel));
    p.setPen(QPen(mix(m.base, m.light, 0.7), width, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(line);
    p.restore();
}

QPainterPath lettering(const QString& text, QPointF centre, double height, double spacing, double squeeze)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);

    // Letters are set at 100 pixels, one by one so the spacing is ours, and
    // the whole is then scaled to the height asked for.
    const double gap = spacing * 72;  // the cap height is about 72 pixels
    QPainterPath squeezed;
    double x = 0;
    for (const QChar c : text) {
        QPainterPath letter;
        letter.addText(0, 0, font, QString(c));
        letter = QTransform::fromScale(squeeze, 1).map(letter);
        const QRectF box = letter.boundingRect();
        // Each glyph is shifted so its own left edge sits at x, which makes the spacing
        // independent of the font's side bearings.
        squeezed.addPath(letter.translated(x - box.left(), 0));
        x += box.width() + gap;
    }
    const QRectF box = squeezed.boundingRect();
    // A 72-unit-high box fitted to height 0.2 gives a scale of about 0.0028.
    const double scale = height / box.height();
    // Points take these steps in reverse order: the box centre moves to the origin, is scaled,
    // then moves to centre.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(squeezed);
}

QPainterPath star(QPointF centre, double outerRadius)
{
    QPainterPath path;
    const double inner = outerRadius * 0.42;
    // Ten corners 36 degrees apart, starting at the top, alternate between the outer radius and
    // 0.42 of it.
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? outerRadius : inner;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

}  // namespace drawing::relief
