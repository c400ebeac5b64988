#pragma once
// What the X11 window manager is asked and told about a top-level window
// beyond what Qt says: the Motif hints that choose its title-bar buttons, and
// the frame it will draw, asked for before the window is shown. On other
// window systems every call does nothing and every question has no answer.

#include <QMargins>

#include <optional>

class QWindow;

namespace platform {

// The window may only be moved: no close, minimise, maximise or resize
// function, and a frame of title bar and border. Kept on the window from now
// on, also when Qt writes its own hints again (a flags change, say).
void askForTitleBarOnly(QWindow& window);
// Forgets the window before its native window goes.
void forgetWindow(QWindow& window);

// Whether a window manager runs that tells a window's frame before the
// window is shown.
bool windowManagerTellsFrames();

// The frame the window manager gives the window, or will give it once it is
// mapped: asked with _NET_REQUEST_FRAME_EXTENTS while the window is not yet
// shown, read from _NET_FRAME_EXTENTS. No answer when the manager gives none
// within a moment, or there is no X11 window manager.
std::optional<QMargins> frameExtents(QWindow& window);

}  // namespace platform
