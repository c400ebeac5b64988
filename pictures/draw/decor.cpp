#include "decor_icons.h"
#include "decor_paint.h"
#include "drawing.h"

namespace drawing {
std::vector<Drawing> decorDrawings()
{
    using namespace decor;
    return {
        {"AppIcon", {32, 32}, true, drawAppIcon},
        {"StopIcon", {32, 32}, true, [] { return drawStopIcon(32); }},
        {"MoneyBag", {104, 107}, true, drawMoneyBag},
        {"PresenterBoard", {365, 234}, true, drawPresenterBoard},
        {"SunBehindCloud", {168, 174}, true, drawSunBehindCloud},
        {"RunningDog", {32, 28}, true, drawRunningDog},
        {"AuthorPortrait", {32, 32}, false, drawAuthorPortrait},
        {"SchoolEmblem", {109, 114}, true, drawSchoolEmblem},
        {"CoatOfArms", {150, 180}, false, drawCoatOfArms},
    };
}
}  // namespace drawing
