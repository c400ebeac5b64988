#pragma once
// The desktop as the window manager sees it, and a person's hand on the
// mouse: real clicks go through the X server (xdotool), and the window
// manager's own records on the root window (xprop) tell which window it
// made active and which lies on top.

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace testsupport {

// Moves the pointer to a point on the screen and clicks the left button.
bool clickAtScreen(QPoint global);
// Clicks a widget at a point of its own (its centre by default).
bool click(QWidget& widget);
bool click(QWidget& widget, QPoint local);

// Asks the window manager to activate a window, as a taskbar does, and
// waits until it has.
bool activateFromTaskbar(QWidget& window);

// The window the window manager reports active, and the topmost of the
// windows it manages; 0 when it reports none.
WId activeWindow();
WId topmostWindow();

// The window manager running the test display (run-under-xvfb names it).
QString windowManager();

// Where the X server has the window's client area, on the root window.
QRect clientRect(WId window);
// The frame the window manager says it drew around the window
// (_NET_FRAME_EXTENTS), and the outer box it makes with the client area.
QMargins frameExtents(WId window);
QRect outerRect(WId window);

// The whole screen as the X server shows it (ImageMagick's import).
QImage screenshot();
// Whether the window's client area lies on top: the screen shows there
// what the window paints. For managers that keep no stacking list.
bool showsOnTop(QWidget& window);

// The window's _MOTIF_WM_HINTS (flags, functions, decorations, ...); empty
// when it has none.
QList<quint32> motifHints(WId window);

// Minimises a window as its title bar's button or a key of the window
// manager would, and waits until it is unmapped.
bool minimise(WId window);
// Whether the window is mapped (viewable) on the screen.
bool isViewable(WId window);

}  // namespace testsupport
