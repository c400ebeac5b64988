#pragma once
// The frame the window manager draws around one top-level window, known
// before the window is on the screen, so that the window's outer box can be
// placed first time right: the window's own frame once it is framed, else
// the frame the manager announces, else the frame the last window got. A
// window designed with a title bar and no buttons asks the manager for just
// that. It watches the window's own events (its native window made and
// destroyed, shown, moved, resized).
// Hand-made because Qt knows a window's frame only once it is on the screen.

#include <QMargins>
#include <QObject>
#include <QSize>

#include <optional>

class QWidget;

namespace platform {

class WindowFrame : public QObject {
    Q_OBJECT
public:
    explicit WindowFrame(QWidget& window);

    // The window manager's frame around the window, as described above.
    QMargins margins() const;
    // The frame a placement reckons with; until the window is on the screen
    // it is remembered, to be set against the real one.
    QMargins assumeForPlacement();

signals:
    // The real frame came out larger (or smaller) than the one the window
    // was placed with, by this many pixels in all.
    void realFrameDiffers(QSize growth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A title bar and border, and no button: Qt's own hints for such flags
    // carry no decorations, and several managers then draw every button.
    bool wantsTitleBarOnly() const;
    // A window framed in its normal state tells the frame the next window
    // will most likely get, should the manager not say.
    void takeFrame();
    void compareWithAssumed();

    QWidget& window_;
    // The manager's answer before the window is shown, asked once per
    // native window.
    mutable std::optional<QMargins> expected_;
    mutable bool asked_ = false;
    std::optional<QMargins> assumed_;
};

}  // namespace platform
