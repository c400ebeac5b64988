// A progress bar control.
#include "platform/controls/progressbar.h"

#include <algorithm>
#include <cmath>

namespace platform {

ProgressBar::ProgressBar(QWidget* parent, const QString& name, int index)
    : QProgressBar(parent), Control(this, name, index)
{
    bindWidget(this, false);
    setTextVisible(false);
}

void ProgressBar::setClampedValue(double value)
{
    // Rounded first, then clamped: 150.6 in a range of 0 to 100 gives 151, then 100.
    setValue(std::clamp(int(std::lround(value)), minimum(), maximum()));
}

}  // namespace platform
