#pragma once
// The program draws with three fixed font families. Reading the whole of the
// system's fontconfig setup (some fifty files of rules on Debian) costs a
// third of the start-up, so the program gives fontconfig a short setup of its
// own instead: the same font folders and caches, the generic families and the
// desktop's usual smoothing.

namespace platform {

// Call once, before the QApplication is created. Keeps the system's setup
// when fontconfig rejects ours.
void UseOwnFontConfiguration();

}  // namespace platform
