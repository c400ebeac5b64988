#pragma once
// Containers and shapes: a frame (a coloured panel that clips its children)
// and a filled rectangle.

#include "platform/controls/control.h"

#include <QFrame>
#include <QWidget>

namespace platform {

class Frame : public QFrame, public Control {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, int index = -1);
    void setBackColour(const QColor& colour);
};

class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& name, int index = -1);
    void setFillColour(const QColor& colour) { fill_ = colour; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::white;
};

}  // namespace platform
