#include "stub.h"

namespace drawing {
std::vector<Drawing> decorDrawings()
{
    return {
        stub("AppIcon", {32, 32}, true, Qt::blue),
        stub("StopIcon", {32, 32}, true, Qt::red),
        stub("MoneyBag", {104, 107}, true, Qt::yellow),
        stub("PresenterBoard", {365, 234}, true, Qt::gray),
        stub("SunBehindCloud", {168, 174}, true, Qt::yellow),
        stub("RunningDog", {32, 28}, true, Qt::white),
        stub("AuthorPortrait", {32, 32}, false, Qt::darkYellow),
        stub("SchoolEmblem", {109, 114}, true, Qt::black),
        stub("CoatOfArms", {150, 180}, false, Qt::red),
    };
}
}  // namespace drawing
