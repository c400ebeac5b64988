#pragma once
// The stop sign and the program's icon are needed at several sizes (one icon
// file holds both stop signs; the desktop menu wants the program's icon from
// 16 to 256 pixels), so they are drawn by functions of their size rather than
// only through the picture list.

#include <QImage>

namespace drawing {

// A red octagonal traffic sign with a white border and the white word STOP,
// size × size pixels on a transparent background. Drawn pixel-exact for 16
// and 32; other sizes are scaled versions of the nearer design.
QImage drawStopIcon(int size);

// The old man of the window icon, size × size pixels, transparent background.
QImage drawAppIconAt(int size);

// The sizes of the program's icon in the desktop's icon theme.
inline constexpr int desktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace drawing
