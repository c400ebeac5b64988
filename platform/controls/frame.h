#pragma once
// A frame: a coloured panel with an etched edge that clips the controls
// lying in it.

#include "platform/controls/control.h"

#include <QFrame>

namespace platform {

class Frame : public QFrame, public Control {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, int index = -1);
    void setBackColour(const QColor& colour);
};

}  // namespace platform
