#pragma once
// A shape: a filled rectangle with a black one-pixel outline.

#include "platform/controls/control.h"

#include <QWidget>

namespace platform {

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
