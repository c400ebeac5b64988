// A shape control.
#include "platform/controls/shape.h"

#include <QPainter>

namespace platform {

Shape::Shape(QWidget* parent, const QString& name, int index) : QWidget(parent), Control(this, name, index)
{
    bindWidget(this, false);
}

void Shape::paintEvent(QPaintEvent*)
{
    // A black one-pixel outline round the fill, both filled: stroking the
    // outline with a pen costs several times as much for the same pixels.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}

}  // namespace platform
