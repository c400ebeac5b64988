#pragma once
// Placing a child window of the main frame.

namespace platform {
class Form;
}

namespace shell {

// Centres a child window in the frame's client area. Until the frame has
// been laid out its client area has no size yet, and the screen's size
// stands in for it. The window never starts left of or above the client
// area, so a window larger than the area shows its top-left part.
void CentreInFrame(platform::Form& child);

}  // namespace shell
