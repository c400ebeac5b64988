#pragma once
// One banknote design, drawn at any size: the layout of the front (flag,
// numerals, EURO, hologram) is shared, the colours and the building differ.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

namespace drawing::note {

// Shades of a note's one dominant colour, from pale paper to deepest ink.
struct Palette {
    QColor pale;   // lightest paper tone
    QColor base;   // the colour children know the note by
    QColor dark;   // engraved lines
    QColor deep;   // numerals' outline, strongest contrast
};

// Draws the building into a box whose height is 100 units and whose width
// is `width` units, centred on it; the painter is already scaled to units.
using BuildingPainter = void (*)(QPainter& painter, double width, const Palette& colours);

enum class Hologram { Stripe, Patch };

struct Design {
    int value;
    Palette colours;
    BuildingPainter building;
    Hologram hologram;
};

// `shaded` adds the soft light and edge shadow of a photographed note; the
// note is drawn at `density` device pixels per pixel of `size`.
QImage paintNote(const Design& design, QSize size, bool shaded, double density);

}  // namespace drawing::note
