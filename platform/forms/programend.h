#pragma once
// Ending the program at once, as its design's End does: every window
// vanishes and no handler runs any more; then the event loop ends.

#include <functional>

namespace platform {

class ProgramEnd {
public:
    static void end();
    static bool ended();
    // What ending does after the windows are gone, the event loop's end
    // unless set; tests observe the end here and start afresh with reset().
    static void setHandler(std::function<void()> handler);
    static void reset();
};

}  // namespace platform
