#pragma once
// Status bars docked along the bottom edge of their window, full width, as a
// status bar of the design stays whatever the window's size. Hand-made
// because the design's status bar is a control with its own twips and
// panels, and a window without a menu bar has QMainWindow's layout off.

#include <vector>

class QWidget;

namespace platform {

class Control;

// Places every docked status bar among controls that lies directly in window.
void dockStatusBars(const QWidget& window, const std::vector<Control*>& controls);

}  // namespace platform
