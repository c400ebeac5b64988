#pragma once
// Whether there is a screen to show the windows on. Without one, Qt's window
// system plugin aborts with advice to reinstall the program, so main() asks
// first and explains in one line.

struct xcb_connection_t;

namespace platform {

// Asks the display on construction. A bare X server (xvfb-run) resets itself
// when its last client leaves, and Qt's own connection would race that reset,
// so the question's connection is held until release(), after Qt connected.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck() { release(); }
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // True when a display answers: the X server at $DISPLAY accepts a
    // connection, or a Wayland compositor listens at $WAYLAND_DISPLAY. A window
    // system that needs no display (QT_QPA_PLATFORM=offscreen, say) counts as one.
    bool answers() const { return answers_; }
    void release();

private:
    bool answers_ = false;
    xcb_connection_t* x11_ = nullptr;
};

// What the program prints when no display answers: one line, Dutch and English.
inline constexpr const char* kNoDisplayMessage =
    "memorie: geen beeldscherm gevonden; start het spel vanuit een bureaubladsessie."
    " / No display found; start the game from a desktop session.\n";

}  // namespace platform
