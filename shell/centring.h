#pragma once
// Placing a child window of the main frame.

namespace platform {
class Form;
}

namespace shell {

// Centres a child window by the screen's size, measured from the corner of
// the frame's client area, as every shell window places itself. A window
// larger than the screen keeps to the corner rather than going to a negative
// position, out of reach.
void centreInFrame(platform::Form& child);

}  // namespace shell
