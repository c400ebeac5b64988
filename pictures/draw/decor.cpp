#include "decor_icons.h"
#include "decor_paint.h"
#include "drawing.h"

namespace drawing {
std::vector<Drawing> decorDrawings()
{
    using namespace decor;
    // Only the presenter is stretched to its control; the others are icons,
    // button pictures or shown at their own size.
    return {
        {"AppIcon", {32, 32}, true, drawAppIcon, true},
        {"StopIcon", {32, 32}, true, drawStopIcon, true},
        {"MoneyBag", {104, 107}, true, drawMoneyBag, true},
        {"PresenterBoard", {365, 234}, true, drawPresenterBoard, false},
        {"SunBehindCloud", {168, 174}, true, drawSunBehindCloud, true},
        {"RunningDog", {32, 28}, true, drawRunningDog, true},
        {"AuthorPortrait", {32, 32}, false, drawAuthorPortrait, true},
        {"SchoolEmblem", {109, 114}, true, drawSchoolEmblem, true},
        {"CoatOfArms", {150, 180}, false, drawCoatOfArms, true},
    };
}
}  // namespace drawing
