#pragma once
// Paints the common (value) side of a euro coin, lit from the upper left, as
// a photograph of it on white would show it.

#include "relief.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace drawing {

struct CoinDesign {
    enum class Motif { Globe, Map };
    QString numeral;           // "1", "2", "5", "10", "20", "50"
    bool cent;                 // lettering "EURO CENT" (true) or "EURO"
    Motif motif;               // globe (1 to 5 cent) or the map of Europe
    relief::Metal ring;        // the outer metal (the whole coin if no centre)
    relief::Metal centre;      // the centre metal of the two-metal coins
    double centreRadius;       // 0: one metal; else the centre's radius (coin radius 1)
    int notches;               // notches cut into the edge (20 cent: 7)
};

// The coin filling `box` (its edge touches the box), with a soft shadow
// falling to the lower right beyond it.
void paintCoin(QPainter& p, const QRectF& box, const CoinDesign& design);

// An opaque white picture of `size` that the coin fills, leaving room for
// its shadow, drawn at `density` device pixels per pixel.
QImage coinPicture(QSize size, const CoinDesign& design, double density);

}  // namespace drawing
