/*
 * Centres a window by the screen's size, with each coordinate clamped at zero: a 9000-wide window
 * on a 7200-wide screen sits at x 0.
 */
#include "shell/centring.h"

#include "platform/forms/form.h"
#include "platform/desktop/screen.h"

#include <algorithm>

namespace shell {

void centreInFrame(platform::Form& child)
{
    child.moveTo(std::max(0.0, (platform::Screen::Width() - child.Width()) / 2),
               std::max(0.0, (platform::Screen::Height() - child.Height()) / 2));
}

}  // namespace shell
