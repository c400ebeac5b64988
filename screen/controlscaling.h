#pragma once
// Scaling of one control: its font by one factor, and its geometry by a
// horizontal and a vertical factor, in the property order of its kind.

#include "platform/controls/control.h"

namespace SCREENFONTSMALL {

// Multiplies the font size by factor; a font of 8 points or less that would
// shrink gets the face "Small Fonts" and loses half a point instead.
void scaleFont(platform::Control& control, double factor);

// Multiplies each geometry property of the control's kind by xf (horizontal)
// or yf (vertical); properties the control lacks are skipped.
void scaleGeometry(platform::Control& control, double xf, double yf);

}  // namespace SCREENFONTSMALL
