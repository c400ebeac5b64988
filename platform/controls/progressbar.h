#pragma once
// A progress bar with Min, Max and Value as numbers.

#include "platform/controls/control.h"

#include <QProgressBar>

namespace platform {

class ProgressBar : public QProgressBar, public Control {
    Q_OBJECT
public:
    ProgressBar(QWidget* parent, const QString& name, int index = -1);

    double Min() const { return minimum(); }
    double Max() const { return maximum(); }
    double Value() const { return value(); }
    void setMin(double min);
    void setMax(double max);
    void setValue(double value);
};

}  // namespace platform
