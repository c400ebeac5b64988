#pragma once
// Shared painting helpers for the decoration pictures, and the drawing
// functions that decor.cpp lists. Everything here is drawn from scratch.

#include "drawing.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

namespace drawing::decor {

// A blank picture at `density`: fully transparent, or opaque white for
// pictures that are stored without an alpha channel.
inline QImage canvas(QSize size, bool transparent, double density)
{
    QImage image = blankImage(size, density, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    return image;
}

inline QImage finished(const QImage& image, bool transparent)
{
    return image.convertToFormat(transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

inline void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The cartoon outline: dark, round joins so corners stay soft.
inline QPen ink(qreal width, QColor colour = QColor(40, 32, 30))
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A centre line turned into a fillable outline of the given thickness, for
// limbs and cords that must merge with other shapes into one silhouette.
inline QPainterPath thick(const QPainterPath& centre, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre).simplified();
}

inline QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

inline void fillOutlined(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QPen& pen)
{
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPath(shape);
}

QImage drawAppIcon(double density);
QImage drawRunningDog(double density);
QImage drawAuthorPortrait(double density);
QImage drawMoneyBag(double density);
QImage drawPresenterBoard(double density);
QImage drawSunBehindCloud(double density);
QImage drawSchoolEmblem(double density);
QImage drawCoatOfArms(double density);

}  // namespace drawing::decor
