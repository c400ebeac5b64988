#pragma once
// Which window is the program's active one, and its Activate event: raised
// whenever a window becomes the program's active window — first right after
// its Load when it is shown — but not when the focus merely comes back from
// another program, nor for the window system's late answers to the program's
// own requests. A child window of the frame counts as active while it is the
// frame's active child and the frame is in front.
// It listens to Qt's reports: the focus window, the application's state and
// the frame's active child.

#include <QObject>
#include <QPointer>

#include <vector>

class QWindow;
class QWidget;

namespace platform {

class Form;

class Activation : public QObject {
    Q_OBJECT
public:
    explicit Activation(QObject* parent = nullptr);

    // A loaded window to follow; for the frame, its child windows too.
    void watch(Form& window);
    // An unloaded or closed window: no longer active, no longer followed.
    void forget(Form& window);

    // The program showed the window: it asks the window system to put the
    // window (or, for a child, the frame) in front and raises Activate.
    void shown(Form& window);
    // The program hid the window: showing it again, or coming back to it,
    // activates it anew; a hidden active child hands over to the next one.
    void hidden(Form& window);

    Form* active() const { return active_; }

private:
    void listen();
    void focusMovedTo(QWindow* focus);
    void activated(Form* window);
    // The window that counts as active while window is in front: for the
    // frame, its active child, if one is showing.
    Form* activeWithin(Form& window) const;
    void requestActivation(QWidget* window);
    void forgetRequests(QWidget* window);

    // The top-level windows followed (the frame among them).
    std::vector<QPointer<Form>> windows_;
    QPointer<Form> active_;
    bool listening_ = false;
    // Hand-made because Qt tells no answer from a switch: the windows shown
    // asked the window system to activate, oldest first, until it reports
    // them active; that report is its answer, no switch.
    std::vector<QPointer<QWidget>> pending_;
    // Requests that a later one overtook: the window system may still report
    // them, even after the later one, and that is no switch either. Kept
    // until the child switches to a window that is neither, or the program
    // loses the focus.
    std::vector<QPointer<QWidget>> overtaken_;
};

}  // namespace platform
