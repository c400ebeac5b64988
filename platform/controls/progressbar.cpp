// A progress bar control.
#include "platform/controls/progressbar.h"

#include <cmath>

namespace platform {

ProgressBar::ProgressBar(QWidget* parent, const QString& name, int index)
    : QProgressBar(parent), Control(name, index)
{
    bindWidget(this, false);
    setTextVisible(false);
}

void ProgressBar::setMin(double min) { setMinimum(int(std::lround(min))); }
void ProgressBar::setMax(double max) { setMaximum(int(std::lround(max))); }

void ProgressBar::setValue(double value)
{
    // A value outside the range is clamped rather than refused, so the bar
    // can never show more than full.
    QProgressBar::setValue(std::clamp(int(std::lround(value)), minimum(), maximum()));
}

}  // namespace platform
