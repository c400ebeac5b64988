#pragma once
// A window's box in twips, kept exactly as written, and the pixels that put
// the window there. The box is the outer one: for a top-level window it
// includes the window manager's frame (and the frame window's menu bar), for
// a child window its dialog border; a child window's box lies in the frame's
// client area.

#include "platform/controls/control.h"
#include "platform/forms/formdef.h"

#include <QMargins>
#include <QSize>

class QMainWindow;

namespace platform {

class WindowFrame;

class FormGeometry {
public:
    // frame: the window manager's frame of a top-level window; nullptr for a
    // child window, which has none.
    FormGeometry(QMainWindow& window, FormKind kind, Border border, const TwipsRect& rect, WindowFrame* frame);

    double left() const { return rect_.left; }
    double top() const { return rect_.top; }
    double width() const;
    double height() const;
    // Each returns whether the box changed: a value that is no number leaves
    // it as it is.
    bool setWidth(double twips);
    bool setHeight(double twips);
    bool moveTo(double left, double top);
    // Centred by the outer box, frame and menu bar included.
    bool centreOnScreen();
    // Puts the window where the box says.
    void apply();
    // The real frame came out larger by growth than the one the window was
    // placed with: the box grows about its centre, since every top-level
    // window here is placed by its centre. Only moved: the child may have
    // resized the main window meanwhile.
    void keepCentre(QSize growth);
    // The widget placed on the screen: the sub-window of a child window, the
    // window itself otherwise.
    QWidget& outer() const;

private:
    // What lies around the client area within the outer box.
    QMargins outerMargins() const;
    double marginsX() const;
    double marginsY() const;

    QMainWindow& window_;
    FormKind kind_;
    Border border_;
    TwipsRect rect_;  // left, top of the outer box; width, height of the client area
    WindowFrame* frame_;
};

}  // namespace platform
