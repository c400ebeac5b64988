#pragma once
// One banknote design, drawn at any size: the layout of the front (flag,
// numerals, EURO, hologram) is shared, the colours and the building differ.

#include "note_design.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

namespace drawing::note {

// `shaded` adds the soft light and edge shadow of a photographed note; the
// note is drawn at `density` device pixels per pixel of `size`.
QImage paintNote(const Design& design, QSize size, bool shaded, double density);

}  // namespace drawing::note
