#pragma once
// The stop sign is needed at two sizes (one icon file holds both), so it is
// drawn by a function of its size rather than only through the picture list.

#include <QImage>

namespace drawing {

// A red octagonal traffic sign with a white border and the white word STOP,
// size × size pixels on a transparent background. Drawn pixel-exact for 16
// and 32; other sizes are scaled versions of the nearer design.
QImage drawStopIcon(int size);

}  // namespace drawing
