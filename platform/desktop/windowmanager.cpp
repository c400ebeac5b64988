// What the X11 window manager is asked: title-bar hints and the frame it draws.
#include "platform/desktop/windowmanager.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace platform {
namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
using MotifHints = std::array<uint32_t, 5>;
constexpr uint32_t kFunctionsGiven = 0x1;
constexpr uint32_t kDecorationsGiven = 0x2;
constexpr uint32_t kFunctionMove = 0x4;
constexpr uint32_t kDecorationBorder = 0x2;
constexpr uint32_t kDecorationTitle = 0x8;
constexpr MotifHints kTitleBarOnly{kFunctionsGiven | kDecorationsGiven, kFunctionMove,
                                   kDecorationBorder | kDecorationTitle, 0, 0};

// How long a window manager may take to answer a frame request; they answer
// within a few milliseconds.
constexpr auto kFrameAnswerTime = std::chrono::milliseconds(500);

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// An atom is the X server's for good once interned: each is asked for once,
// not on every window (the program has one connection, Qt's).
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static std::map<std::string, xcb_atom_t, std::less<>> interned;
    if (const auto known = interned.find(std::string_view(name)); known != interned.end())
        return known->second;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    if (found != XCB_ATOM_NONE)
        interned.emplace(name, found);
    return found;
}

// A property's 32-bit values, empty when it is not set.
std::vector<uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

xcb_window_t root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Whether a window manager runs that answers frame requests.
bool managerAnswersFrameRequests(xcb_connection_t* c)
{
    const xcb_window_t top = root(c);
    if (property(c, top, atom(c, "_NET_SUPPORTING_WM_CHECK")).empty())
        return false;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    for (uint32_t supported : property(c, top, atom(c, "_NET_SUPPORTED")))
        if (supported == request)
            return true;
    return false;
}

void writeHints(xcb_connection_t* c, xcb_window_t window, xcb_atom_t hintsAtom)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, hintsAtom, hintsAtom, 32, kTitleBarOnly.size(),
                        kTitleBarOnly.data());
    xcb_flush(c);
}

// Qt writes its own Motif hints whenever it sets a window's flags; the
// window manager reports every rewrite, and ours goes back on top of it.
// Hand-made because Qt offers no say over the hints beyond its flags.
class MotifHintsKeeper : public QAbstractNativeEventFilter {
public:
    static MotifHintsKeeper& instance()
    {
        static auto* keeper = [] {
            auto* created = new MotifHintsKeeper;  // lives as long as the program
            qGuiApp->installNativeEventFilter(created);
            return created;
        }();
        return *keeper;
    }

    void keep(xcb_connection_t* c, xcb_window_t window)
    {
        if (hintsAtom_ == XCB_ATOM_NONE)
            hintsAtom_ = atom(c, "_MOTIF_WM_HINTS");
        windows_.insert(window);
        writeHints(c, window, hintsAtom_);
    }

    void forget(xcb_window_t window) { windows_.erase(window); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom != hintsAtom_ || !windows_.contains(change->window))
            return false;
        xcb_connection_t* c = connection();
        const std::vector<uint32_t> now = property(c, change->window, hintsAtom_);
        if (now.size() < kTitleBarOnly.size() || !std::equal(kTitleBarOnly.begin(), kTitleBarOnly.end(), now.begin()))
            writeHints(c, change->window, hintsAtom_);
        return false;
    }

private:
    xcb_atom_t hintsAtom_ = XCB_ATOM_NONE;
    std::set<xcb_window_t> windows_;
};

}  // namespace

void askForTitleBarOnly(QWindow& window)
{
    if (xcb_connection_t* c = connection())
        MotifHintsKeeper::instance().keep(c, xcb_window_t(window.winId()));
}

void forgetWindow(QWindow& window)
{
    if (connection() && window.handle())
        MotifHintsKeeper::instance().forget(xcb_window_t(window.winId()));
}

bool windowManagerTellsFrames()
{
    xcb_connection_t* c = connection();
    return c && managerAnswersFrameRequests(c);
}

std::optional<QMargins> frameExtents(QWindow& window)
{
    xcb_connection_t* c = connection();
    if (!c || !managerAnswersFrameRequests(c))
        return std::nullopt;
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (!window.isVisible()) {
        // An answer given earlier may belong to other hints: ask afresh.
        xcb_delete_property(c, id, extents);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(c, 0, root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(c);
    }
    const auto giveUp = std::chrono::steady_clock::now() + kFrameAnswerTime;
    for (;;) {
        // _NET_FRAME_EXTENTS: left, right, top, bottom.
        const std::vector<uint32_t> frame = property(c, id, extents);
        if (frame.size() >= 4) {
            // The manager counts device pixels, the program its own.
            const qreal ratio = window.devicePixelRatio();
            const auto own = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
            return QMargins(own(frame[0]), own(frame[2]), own(frame[1]), own(frame[3]));
        }
        if (std::chrono::steady_clock::now() > giveUp)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace platform
