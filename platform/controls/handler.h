#pragma once
// Runs an event handler of a window. Qt does not carry exceptions through its
// event loop, so a fault in a handler ends the program here with its report,
// as a failing toolkit operation does.

#include <functional>

namespace platform {

void runHandler(const std::function<void()>& handler);

}  // namespace platform
