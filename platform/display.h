#pragma once
// Whether there is a screen to show the windows on. Without one, Qt's window
// system plugin aborts with advice to reinstall the program, so main() asks
// first and explains in one line.

namespace platform {

// True when a display answers: the X server at $DISPLAY accepts a connection,
// or a Wayland compositor listens at $WAYLAND_DISPLAY. A window system that
// needs no display (QT_QPA_PLATFORM=offscreen, say) always counts as one.
bool DisplayAnswers();

// What the program prints when no display answers: one line, Dutch and English.
inline constexpr const char* NoDisplayMessage =
    "memorie: geen beeldscherm gevonden; start het spel vanuit een bureaubladsessie."
    " / No display found; start the game from a desktop session.\n";

}  // namespace platform
