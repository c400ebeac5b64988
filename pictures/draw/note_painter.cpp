#include "note_painter.h"

#include "drawing.h"
#include "note_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace drawing::note {

namespace {

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Paper: pale on the left where a real note keeps its watermark, the full
// colour towards the right, with fine engraved rings over all of it.
void paintPaper(QPainter& p, const Palette& c, const QRectF& note, const QRectF& building, double unit)
{
    QLinearGradient sweep(note.topLeft(), note.topRight());
    sweep.setColorAt(0.0, mix(c.pale, c.base, 0.30));
    sweep.setColorAt(0.22, mix(c.pale, c.base, 0.55));
    sweep.setColorAt(0.55, c.base);
    sweep.setColorAt(1.0, mix(c.base, c.dark, 0.25));
    p.fillRect(note, sweep);

    QRadialGradient glow(building.center(), building.height() * 0.75);
    glow.setColorAt(0.0, withAlpha(c.pale, 110));
    glow.setColorAt(1.0, withAlpha(c.pale, 0));
    p.fillRect(note, glow);

    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(c.pale, 70), unit * 0.35));
    const QPointF ringsCentre(note.left() + note.width() * 0.12, note.bottom() + note.height() * 0.1);
    for (double r = unit * 3; r < note.width() * 1.2; r += unit * 2.2)
        p.drawEllipse(ringsCentre, r, r);
    p.setPen(QPen(withAlpha(c.dark, 40), unit * 0.3));
    const QPointF second(note.right() - note.width() * 0.05, note.top() - note.height() * 0.2);
    for (double r = unit * 4; r < note.width() * 0.5; r += unit * 2.6)
        p.drawEllipse(second, r, r);
    p.restore();
}

void paintShading(QPainter& p, const QRectF& note, double unit)
{
    QLinearGradient light(note.topLeft(), note.bottomRight());
    light.setColorAt(0.0, QColor(255, 255, 255, 60));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, 45));
    p.fillRect(note, light);
    // Darker edges, as if the note bends slightly away from the light.
    const double edge = unit * 6;
    const QColor shadow(0, 0, 0, 40);
    const QColor none(0, 0, 0, 0);
    QLinearGradient top(note.topLeft(), note.topLeft() + QPointF(0, edge));
    top.setColorAt(0, shadow);
    top.setColorAt(1, none);
    p.fillRect(QRectF(note.left(), note.top(), note.width(), edge), top);
    QLinearGradient bottom(note.bottomLeft(), note.bottomLeft() - QPointF(0, edge));
    bottom.setColorAt(0, shadow);
    bottom.setColorAt(1, none);
    p.fillRect(QRectF(note.left(), note.bottom() - edge, note.width(), edge), bottom);
    QLinearGradient right(note.topRight(), note.topRight() - QPointF(edge, 0));
    right.setColorAt(0, shadow);
    right.setColorAt(1, none);
    p.fillRect(QRectF(note.right() - edge, note.top(), edge, note.height()), right);
}

// A value numeral at most `maxHeight` tall and `maxWidth` wide, slightly
// narrowed like banknote figures. `corner` is its bottom-left corner, or its
// top-right one when `fromTopRight`.
QPainterPath numeral(const QString& value, double maxHeight, double maxWidth, QPointF corner, bool fromTopRight)
{
    const double narrow = 0.88;
    const QPainterPath probe = textPath(value, maxHeight, {}, false, QStringLiteral("Liberation Sans"));
    const double height = maxHeight * std::min(1.0, maxWidth / (probe.boundingRect().width() * narrow));
    QPainterPath path = textPath(value, height, {}, false, QStringLiteral("Liberation Sans"));
    const QRectF ink = path.boundingRect();
    QTransform t;
    if (fromTopRight)
        t.translate(corner.x() - ink.width() * narrow, corner.y());
    else
        t.translate(corner.x(), corner.y() - ink.height());
    t.scale(narrow, 1.0);
    return t.map(path);
}

}  // namespace

QImage paintNote(const Design& d, QSize size, bool shaded, double density)
{
    QImage image = blankImage(size, density, QImage::Format_ARGB32);
    image.fill(d.colours.pale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF note(0, 0, size.width(), size.height());
    const double W = note.width();
    const double H = note.height();
    const double unit = H / 80.0;
    const Palette& c = d.colours;
    const bool stripe = d.hologram == Hologram::Stripe;

    const QRectF foil = stripe ? QRectF(W * 0.86, 0, W * 0.07, H)
                               : QRectF(W * 0.795, H * 0.47, W * 0.16, H * 0.44);
    const QString value = QString::number(d.value);

    // The big numeral at the bottom left, white on the colour: the first
    // thing a child reads. Three digits get narrower rather than much lower.
    const QPainterPath big = numeral(value, H * 0.50, W * 0.35, QPointF(W * 0.04, H * 0.935), false);
    // The second numeral in deep ink at the top right.
    const double secondRight = stripe ? foil.left() - W * 0.02 : W * 0.955;
    const QPainterPath second = numeral(value, stripe ? H * 0.30 : H * 0.32, stripe ? W * 0.21 : W * 0.26,
                                        QPointF(secondRight, H * 0.065), true);

    // The building takes the room between the big numeral and the foil,
    // standing on the bottom edge, as large as that room allows.
    const double roomLeft = std::max(W * 0.30, big.boundingRect().right() + W * 0.015);
    const double roomRight = foil.left() - W * (stripe ? 0.025 : 0.005);
    const double scale = std::min(H * (stripe ? 0.72 : 0.76) / 100.0, (roomRight - roomLeft) / 92.0);
    const QRectF building(roomLeft, H * 0.975 - 100 * scale, roomRight - roomLeft, 100 * scale);

    paintPaper(p, c, note, building, unit);

    p.save();
    p.translate(building.topLeft());
    p.scale(scale, scale);
    d.building(p, building.width() / scale, c);
    p.restore();

    const double flagH = H * 0.27;
    const QRectF flag(W * 0.045, H * 0.07, flagH * 1.5, flagH);
    paintFlag(p, flag);

    const double euroH = H * 0.105;
    const QPointF euroAt(flag.right() + W * 0.03, flag.top() + H * 0.01);
    paintHaloed(p, textPath(QStringLiteral("EURO"), euroH, euroAt), c.deep, withAlpha(c.pale, 150), unit * 0.6);
    paintHaloed(p, textPath(QStringLiteral("ΕΥΡΩ"), euroH * 0.62, euroAt + QPointF(0, euroH * 1.35)), c.dark,
                withAlpha(c.pale, 150), unit * 0.5);

    paintFoil(p, foil, d.hologram, d.value, unit);

    paintHaloed(p, big, Qt::white, c.deep, std::max(1.0, big.boundingRect().height() * 0.06));
    paintHaloed(p, second, c.deep, withAlpha(c.pale, 230), std::max(0.8, second.boundingRect().height() * 0.05));

    if (shaded)
        paintShading(p, note, unit);

    p.setPen(QPen(withAlpha(c.deep, 160), unit * 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(note.adjusted(unit * 0.4, unit * 0.4, -unit * 0.4, -unit * 0.4));
    return image;
}

}  // namespace drawing::note
