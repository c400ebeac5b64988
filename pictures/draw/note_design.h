#pragma once
// What one banknote design is made of: its colours, its building and its
// hologram. The painter and the shared parts both read it.

#include <QColor>
#include <QPainter>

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

}  // namespace drawing::note
