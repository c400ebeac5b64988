// Whether a display answers before Qt is asked to connect.
#include "platform/desktop/display.h"

#include <QByteArray>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cstring>

namespace platform {
namespace {

bool waylandAnswers()
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    // A relative name lies under XDG_RUNTIME_DIR; an absolute one is used as it is.
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must keep room for its terminating zero, so a path that fills it counts as no
    // compositor.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A compositor answers when the socket accepts a connection; the socket is closed at once.
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

}  // namespace

DisplayCheck::DisplayCheck()
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = chosen.isEmpty() || chosen.startsWith("xcb");
    const bool wayland = chosen.isEmpty() || chosen.startsWith("wayland");
    // Another window system, offscreen for one, is counted as answering without a probe.
    if (!x11 && !wayland) {
        answers_ = true;
        return;
    }
    if (x11) {
        // Reads $DISPLAY and the X authority exactly as Qt's xcb plugin will.
        x11_ = xcb_connect(nullptr, nullptr);
        // The connection object is held in x11_ whether or not it succeeded, and is disconnected
        // by release().
        answers_ = xcb_connection_has_error(x11_) == 0;
    }
    // Wayland is tried only when X did not answer.
    if (!answers_ && wayland)
        answers_ = waylandAnswers();
}

void DisplayCheck::release()
{
    if (x11_)
        xcb_disconnect(x11_);
    // Cleared so that release() and then the destructor disconnect only once.
    x11_ = nullptr;
}

}  // namespace platform
