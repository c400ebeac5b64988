#pragma once
// The stop sign and the program's icon are needed at several sizes (one icon
// file holds both stop signs; the desktop menu wants the program's icon from
// 16 to 256 pixels), so they are drawn by functions of their size rather than
// only through the picture list.

#include <QImage>

namespace drawing {

// A red octagonal traffic sign with a white border and the white word STOP
// on a transparent background: 32 × 32 pixels at `density`, its lettering
// set on the 32-pixel grid.
QImage drawStopIcon(double density);

// The same sign at 16 × 16, set pixel by pixel.
QImage drawSmallStopIcon();

// The old man of the window icon, size × size pixels at `density`,
// transparent background.
QImage drawAppIconAt(int size, double density = 1);

// The sizes of the program's icon in the desktop's icon theme.
inline constexpr int desktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace drawing
