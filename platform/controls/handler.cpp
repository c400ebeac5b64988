/*
 * Runs a set handler and turns any std::exception it throws into a fatal stop carrying its
 * message.
 */
#include "platform/controls/handler.h"

#include <QtGlobal>

#include <exception>

namespace platform {

void runHandler(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& fault) {
        qFatal("%s", fault.what());
    }
}

}  // namespace platform
