#pragma once
// The stop sign is needed at two sizes (one icon file holds both), so the
// small one has a function of its own besides the picture list.

#include <QImage>

namespace drawing {

// A red octagonal traffic sign with a white border and the white word STOP
// on a transparent background: 32 × 32 pixels at `density`, its lettering
// set on the 32-pixel grid.
QImage drawStopIcon(double density);

// The same sign at 16 × 16, set pixel by pixel.
QImage drawSmallStopIcon();

}  // namespace drawing
