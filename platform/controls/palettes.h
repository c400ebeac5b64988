#pragma once
// Colours of windows and controls come from their design. Every widget given
// the same colours on the same background gets the very same palette object:
// the style caches what it draws per palette, so a palette made afresh for
// each window opened would add to that cache with every window, for good.

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <utility>

namespace platform {

using PaletteColour = std::pair<QPalette::ColorRole, QColor>;

// base with the given roles set to their colours (none: base as it is),
// every colour resolved.
QPalette sharedPalette(const QPalette& base, std::initializer_list<PaletteColour> colours);

}  // namespace platform
