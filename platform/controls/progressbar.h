#pragma once
// A progress bar control. Its range and value are QProgressBar's own; what it
// adds is a value written as a number of any size, which is clamped.

#include "platform/controls/control.h"

#include <QProgressBar>

namespace platform {

class ProgressBar : public QProgressBar, public Control {
    Q_OBJECT
public:
    ProgressBar(QWidget* parent, const QString& name, int index = -1);

    // Rounded to a whole number and clamped to the range rather than refused,
    // so the bar can never show more than full (QProgressBar::setValue
    // ignores a value outside the range).
    void setClampedValue(double value);
};

}  // namespace platform
