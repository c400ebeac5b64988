#include "stub.h"

namespace drawing {
std::vector<Drawing> noteDrawings()
{
    return {
        stub("Note5Euro", {135, 70}, false, Qt::gray),
        stub("Note10Euro", {140, 74}, false, Qt::red),
        stub("Note20Euro", {147, 80}, false, Qt::blue),
        stub("Note50Euro", {154, 85}, false, QColor(255, 140, 0)),
        stub("Note50EuroLarge", {308, 170}, false, QColor(255, 140, 0)),
        stub("Note100Euro", {162, 91}, false, Qt::green),
        stub("Note100EuroButton", {325, 182}, false, Qt::green),
        stub("Note200Euro", {162, 87}, false, QColor(200, 160, 60)),
        stub("Note500Euro", {175, 90}, false, QColor(128, 0, 128)),
    };
}
}  // namespace drawing
