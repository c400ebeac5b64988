#include "platform/desktop/windowframe.h"

#include "platform/desktop/windowmanager.h"

#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// The frame the window manager gave the last top-level window of ours that
// it showed in its normal state: the nearest guess when the manager does not
// say what frame a window will get. Shared by every window, as the guess is.
QMargins lastNormalFrame;

}  // namespace

WindowFrame::WindowFrame(QWidget& window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
}

QMargins WindowFrame::margins() const
{
    const QWindow* handle = window_.windowHandle();
    if (handle && window_.isVisible() && !handle->frameMargins().isNull())
        return handle->frameMargins();
    // The manager answers for a native window only.
    if (!asked_ && handle && handle->handle()) {
        expected_ = frameExtents(*window_.windowHandle());
        asked_ = true;
    }
    return expected_.value_or(lastNormalFrame);
}

QMargins WindowFrame::assumeForPlacement()
{
    assumed_ = margins();
    return *assumed_;
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::PlatformSurface) {
        const auto surface = static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType();
        if (surface == QPlatformSurfaceEvent::SurfaceCreated && wantsTitleBarOnly())
            askForTitleBarOnly(*window_.windowHandle());
        if (surface == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed && window_.windowHandle()) {
            forgetWindow(*window_.windowHandle());
            asked_ = false;
        }
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        takeFrame();
        compareWithAssumed();
    }
    return false;
}

// Asked for a title bar and border, and for no function but moving the
// window, which is what takes the close button away on most managers.
bool WindowFrame::wantsTitleBarOnly() const
{
    constexpr Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    const Qt::WindowFlags flags = window_.windowFlags();
    return (flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowTitleHint) && !(flags & buttons);
}

void WindowFrame::takeFrame()
{
    const QWindow* handle = window_.windowHandle();
    if (!window_.isVisible() || !handle || handle->frameMargins().isNull() ||
        (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    lastNormalFrame = handle->frameMargins();
}

// A window placed before the manager framed it reckoned with the frame the
// manager announced, or, where it announces none, with the last one seen.
void WindowFrame::compareWithAssumed()
{
    const QWindow* handle = window_.windowHandle();
    if (!assumed_ || !window_.isVisible() || !handle || handle->frameMargins().isNull() ||
        (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QMargins real = handle->frameMargins();
    const QMargins assumed = *assumed_;
    assumed_.reset();
    if (real != assumed)
        emit realFrameDiffers(QSize(real.left() + real.right() - assumed.left() - assumed.right(),
                                    real.top() + real.bottom() - assumed.top() - assumed.bottom()));
}

}  // namespace platform
