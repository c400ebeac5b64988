#pragma once
// Struck-metal relief for the coin drawings: metal colours, brushes that
// light a coin from the upper left, embossed shapes and coin lettering.
// All shapes are in the coin's own units (radius 1, centre at the origin);
// `pixel` is the length of one image pixel in those units.

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace drawing::relief {

struct Metal {
    QColor light;
    QColor base;
    QColor dark;
};

Metal copper();
Metal nordicGold();
Metal silver();

QColor mix(const QColor& a, const QColor& b, double t);  // t = 0: a, t = 1: b

// The coin's flat field: matt, brighter towards the light.
QBrush fieldBrush(const Metal& metal, double radius);
// Raised, polished parts: brighter than the field.
QBrush raisedBrush(const Metal& metal, double radius);
// A slope lit from the upper left (rises = true) or facing away from it.
QBrush slopeBrush(const Metal& metal, double radius, bool rises);

// A raised shape: shadow to the lower right, a light edge to the upper left,
// then the face itself.
void emboss(QPainter& p, const QPainterPath& shape, const Metal& metal, double pixel,
            const QBrush& face);

// A fine raised line (the lines that link the stars).
void raisedLine(QPainter& p, const QPainterPath& line, const Metal& metal, double pixel, double width);

// `text` in a bold sans, letter by letter, fitted to `height` and centred on
// `centre`; `spacing` is the gap between letters as a share of the height;
// `squeeze` narrows the letters (1: as designed).
QPainterPath lettering(const QString& text, QPointF centre, double height, double spacing,
                       double squeeze = 1.0);

// A five-pointed star.
QPainterPath star(QPointF centre, double outerRadius);

}  // namespace drawing::relief
