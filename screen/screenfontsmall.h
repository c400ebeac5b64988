#pragma once
// Adapts a window laid out for an 800 x 600 screen at 96 dpi to the screen it
// runs on: the window's size (or, in mode 2, the whole screen), and the fonts
// and geometry of all its controls, first by the screen factors and then once
// more by the font-dpi factor.

#include "platform/forms/form.h"

#include <cstdint>

namespace SCREENFONTSMALL {

// mode 0: scale the window's size and apply its adjustment tag; mode 2: spread
// the window over the screen; any other mode: leave the window itself alone.
// A step the control refuses (it says so in what it returns: no number, a
// false write) is skipped; nothing fails towards the caller.
void ScaleFormToScreen(platform::Form& window, std::int16_t mode);

// Whether the screen uses small (96 dpi) fonts. Always false: the windows are
// scaled for large (120 dpi) fonts everywhere.
bool IsScreenFontSmall();

}  // namespace SCREENFONTSMALL
