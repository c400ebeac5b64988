#include "coin_painter.h"

#include "drawing.h"
#include "europe.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace drawing {
namespace {

using relief::Metal;

constexpr double fieldRadius = 0.875;  // inside the raised rim
constexpr double starRadius = 0.79;    // the circle the twelve stars sit on

QPainterPath circle(double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), r, r);
    return path;
}

// The coin's outline; the 20 cent piece has notches in its edge. Path
// arithmetic flattens curves to a fixed tolerance, so it is done at a
// thousand times the size and scaled back.
QPainterPath outline(int notches)
{
    constexpr double big = 1000;
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), big, big);
    for (int i = 0; i < notches; ++i) {
        const double angle = -M_PI / 2 + 2 * M_PI * i / notches;
        QPainterPath notch;
        notch.addEllipse(QPointF(std::cos(angle), std::sin(angle)) * 1.06 * big, 0.115 * big, 0.115 * big);
        path = path.subtracted(notch);
    }
    return QTransform::fromScale(1 / big, 1 / big).map(path);
}

// The ring between two radii, without path arithmetic.
QPainterPath ring(double inner, double outer)
{
    QPainterPath path = circle(outer);
    path.addEllipse(QPointF(0, 0), inner, inner);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

class CoinPainter {
public:
    CoinPainter(QPainter& p, const CoinDesign& design, double pixel)
        : p(p), d(design), pixel(pixel)
    {
    }

    void paint()
    {
        shadow();
        body();
        stars();
        if (d.motif == CoinDesign::Motif::Globe)
            globeSide();
        else
            mapSide();
        sheen();
    }

private:
    QPainter& p;
    const CoinDesign& d;
    double pixel;

    bool twoMetals() const { return d.centreRadius > 0; }
    // The metal and field brush at a point of the face.
    const Metal& metalAt(QPointF point) const
    {
        return twoMetals() && std::hypot(point.x(), point.y()) < d.centreRadius ? d.centre : d.ring;
    }

    void shadow()
    {
        QRadialGradient g(QPointF(0.02, 0.03), 1.04);
        g.setColorAt(0.0, QColor(0, 0, 0, 90));
        g.setColorAt(0.88, QColor(0, 0, 0, 80));
        g.setColorAt(0.94, QColor(0, 0, 0, 40));
        g.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0.02, 0.03), 1.04, 1.04);
    }

    void body()
    {
        const QPainterPath edge = outline(d.notches);
        p.setPen(Qt::NoPen);
        // The rim: a raised band lit on its upper left, its inner wall in
        // the opposite light.
        p.setBrush(relief::slopeBrush(d.ring, 1.0, true));
        p.drawPath(edge);
        p.setBrush(relief::raisedBrush(d.ring, 1.0));
        p.save();
        p.setClipPath(edge);
        p.drawPath(circle(0.955));
        p.restore();
        p.setBrush(relief::slopeBrush(d.ring, 1.0, false));
        p.drawPath(circle(0.915));
        p.setBrush(relief::fieldBrush(d.ring, 1.0));
        p.drawPath(circle(fieldRadius));
        if (twoMetals()) {
            // The centre sits in the ring with a fine groove around it.
            p.setBrush(relief::slopeBrush(d.ring, 1.0, false));
            p.drawPath(circle(d.centreRadius + 0.025));
            p.setBrush(relief::fieldBrush(d.centre, d.centreRadius));
            p.drawPath(circle(d.centreRadius));
            p.setBrush(Qt::NoBrush);
            QColor groove = d.ring.dark;
            groove.setAlpha(200);
            p.setPen(QPen(groove, 0.8 * pixel));
            p.drawPath(circle(d.centreRadius + 0.004));
            p.setPen(Qt::NoPen);
        }
        QColor edgeLine = d.ring.dark;
        edgeLine.setAlpha(170);
        p.setPen(QPen(edgeLine, 0.9 * pixel));
        p.setBrush(Qt::NoBrush);
        p.drawPath(edge);
        p.setPen(Qt::NoPen);
    }

    // Twelve stars on a circle, each linked to its mirror image by a fine
    // line: the lines run parallel across the coin, perpendicular to `axis`.
    QPointF starAt(int i, double axis) const
    {
        const double angle = axis + (15.0 + 30.0 * i) * M_PI / 180.0;
        return QPointF(std::cos(angle), std::sin(angle)) * starRadius;
    }

    double linesAxis() const
    {
        return (d.motif == CoinDesign::Motif::Globe ? 45.0 : 100.0) * M_PI / 180.0;
    }

    void stars()
    {
        const double axis = linesAxis();
        QPainterPath lines;
        for (int i = 0; i < 6; ++i) {
            lines.moveTo(starAt(i, axis));
            lines.lineTo(starAt(11 - i, axis));
        }
        for (const Metal* metal : {&d.ring, &d.centre}) {
            if (metal == &d.centre && !twoMetals())
                continue;
            p.save();
            p.setClipPath(metal == &d.centre ? circle(d.centreRadius)
                                             : ring(d.centreRadius + 0.03, fieldRadius));
            relief::raisedLine(p, lines, *metal, pixel, 1.0 * pixel);
            p.restore();
        }
        for (int i = 0; i < 12; ++i) {
            const QPointF at = starAt(i, axis);
            relief::emboss(p, relief::star(at, 0.058), metalAt(at), pixel,
                           relief::raisedBrush(metalAt(at), 1.0));
        }
    }

    // Clears the star lines around a shape so the relief stands free.
    void clearAround(const QPainterPath& shape, const Metal& metal, double radius)
    {
        QPainterPathStroker stroker;
        stroker.setWidth(5.0 * pixel);
        stroker.setJoinStyle(Qt::RoundJoin);
        p.save();
        p.setClipPath(twoMetals() && &metal == &d.centre ? circle(d.centreRadius) : circle(fieldRadius));
        p.setPen(Qt::NoPen);
        p.setBrush(relief::fieldBrush(metal, radius));
        p.drawPath(stroker.createStroke(shape));
        p.drawPath(shape);
        p.restore();
    }

    void raised(const QPainterPath& shape, const Metal& metal, double radius = 1.0)
    {
        clearAround(shape, metal, radius);
        relief::emboss(p, shape, metal, pixel, relief::raisedBrush(metal, radius));
    }

    void numeralAndLettering(QPointF numeralCentre, double numeralHeight, double squeeze)
    {
        const Metal& metal = metalAt(numeralCentre);
        const double radius = &metal == &d.centre ? d.centreRadius : 1.0;
        raised(relief::lettering(d.numeral, numeralCentre, numeralHeight, 0.06, squeeze), metal, radius);
    }

    // 1, 2 and 5 cent: the globe with Europe, the numeral, EURO upright
    // beside it and CENT below.
    void globeSide()
    {
        const QPointF centre(-0.37, 0.31);
        const double r = 0.36;
        const Metal& m = d.ring;
        clearAround(circle(r).translated(centre), m, 1.0);
        QPainterPath ball;
        ball.addEllipse(centre, r, r);
        relief::emboss(p, ball, m, pixel, relief::raisedBrush(m, 1.0));

        const auto project = europe::globe(centre, r, 18.0, 32.0);
        p.save();
        p.setClipPath(ball);
        // Meridians and parallels, faintly cut.
        QPainterPath grid;
        for (int lon = -60; lon <= 100; lon += 20) {
            for (int lat = -80; lat <= 80; lat += 4) {
                const QPointF point = project(lon, lat);
                if (lat == -80)
                    grid.moveTo(point);
                else
                    grid.lineTo(point);
            }
        }
        for (int lat = -60; lat <= 80; lat += 20) {
            for (int lon = -90; lon <= 130; lon += 4) {
                const QPointF point = project(lon, lat);
                if (lon == -90)
                    grid.moveTo(point);
                else
                    grid.lineTo(point);
            }
        }
        QColor gridColour = m.dark;
        gridColour.setAlpha(70);
        p.setPen(QPen(gridColour, 0.6 * pixel));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grid);
        // Africa and Asia as outlines, Europe raised.
        QColor coast = m.dark;
        coast.setAlpha(200);
        p.setPen(QPen(coast, 0.9 * pixel));
        p.drawPath(europe::africa(project));
        p.drawPath(europe::asia(project));
        p.setPen(Qt::NoPen);
        relief::emboss(p, europe::land(project), m, pixel, QBrush(relief::mix(m.base, m.light, 0.95)));
        p.restore();
        QColor ring = m.dark;
        ring.setAlpha(140);
        p.setPen(QPen(ring, 0.8 * pixel));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ball);

        const double squeeze = d.numeral == "1" ? 1.0 : 0.86;
        numeralAndLettering(QPointF(d.numeral == "1" ? 0.22 : 0.18, -0.2), 0.82, squeeze);
        QPainterPath euro = relief::lettering("EURO", QPointF(0, 0), 0.15, 0.12);
        euro = QTransform().translate(0.6, -0.22).rotate(-90).map(euro);
        raised(euro, m);
        raised(relief::lettering("CENT", QPointF(0.31, 0.4), 0.15, 0.1), m);
    }

    // 10 cent to 2 euro: the map of Europe on the left, fading out to the
    // east, the numeral on the right, the lettering beneath it.
    void mapSide()
    {
        const bool euroCoin = twoMetals();
        const Metal& mapMetal = euroCoin ? d.centre : d.ring;
        const double mapRadius = euroCoin ? d.centreRadius : 1.0;
        const QPointF mapCentre = euroCoin ? QPointF(-0.2, 0.02) : QPointF(-0.29, 0.03);
        const double scale = euroCoin ? 0.0255 : 0.0295;
        const auto project = europe::flat(mapCentre, scale);
        const QPainterPath land = europe::land(project);

        // The map is drawn on a layer of its own so its eastern part can fade.
        // Device pixels at the picture's density, so the map is as sharp as the rest.
        QImage layer(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(p.device()->devicePixelRatioF());
        layer.fill(Qt::transparent);
        {
            QPainter lp(&layer);
            lp.setRenderHint(QPainter::Antialiasing);
            lp.setTransform(p.transform());
            lp.setClipPath(euroCoin ? circle(d.centreRadius - 0.02) : circle(fieldRadius - 0.02));
            QPainterPathStroker stroker;
            stroker.setWidth(5.0 * pixel);
            lp.setPen(Qt::NoPen);
            lp.setBrush(relief::fieldBrush(mapMetal, mapRadius));
            lp.drawPath(stroker.createStroke(land));
            lp.drawPath(land);
            relief::emboss(lp, land, mapMetal, pixel, relief::raisedBrush(mapMetal, mapRadius));
            // Country borders cut into the land: the countries stand apart.
            lp.setClipPath(land, Qt::IntersectClip);
            lp.setBrush(Qt::NoBrush);
            lp.setPen(QPen(relief::mix(mapMetal.base, mapMetal.dark, 0.35), 1.1 * pixel));
            lp.drawPath(europe::borders(project));
            const QPointF fadeFrom = project(20, 50);
            const QPointF fadeTo = project(33, 50);
            QLinearGradient fade(fadeFrom, fadeTo);
            fade.setColorAt(0, Qt::black);
            fade.setColorAt(1, Qt::transparent);
            lp.setClipping(false);
            lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            lp.fillRect(QRectF(-1.2, -1.2, 2.4, 2.4), fade);
        }
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, layer);
        p.restore();

        if (euroCoin) {
            numeralAndLettering(QPointF(0.36, -0.12), 0.66, 0.92);
            raised(relief::lettering("EURO", QPointF(0.2, 0.43), 0.13, 0.1), d.centre, d.centreRadius);
        } else {
            numeralAndLettering(QPointF(0.41, -0.11), 0.56, 0.8);
            raised(relief::lettering("EURO", QPointF(0.41, 0.3), 0.12, 0.12), d.ring);
            raised(relief::lettering("CENT", QPointF(0.41, 0.48), 0.12, 0.12), d.ring);
        }
    }

    // Polished metal catches the light on its upper left.
    void sheen()
    {
        p.save();
        p.setClipPath(outline(d.notches));
        QRadialGradient g(QPointF(-0.45, -0.5), 1.0);
        g.setColorAt(0.0, QColor(255, 255, 255, 70));
        g.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(-1, -1, 2, 2));
        QRadialGradient dusk(QPointF(0.6, 0.65), 0.9);
        dusk.setColorAt(0.0, QColor(0, 0, 0, 40));
        dusk.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setBrush(dusk);
        p.drawRect(QRectF(-1, -1, 2, 2));
        p.restore();
    }
};

}  // namespace

void paintCoin(QPainter& p, const QRectF& box, const CoinDesign& design)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center());
    p.scale(box.width() / 2, box.height() / 2);
    CoinPainter(p, design, 2.0 / std::min(box.width(), box.height())).paint();
    p.restore();
}

QImage coinPicture(QSize size, const CoinDesign& design, double density)
{
    QImage image = blankImage(size, density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    // The shadow falls about 3% of the size to the lower right.
    const QRectF box(1.0, 1.0, size.width() - 1.0 - size.width() * 0.035,
                     size.height() - 1.0 - size.height() * 0.05);
    paintCoin(p, box, design);
    return image;
}

}  // namespace drawing
