#include "platform/controls/frame.h"
#include "platform/controls/palettes.h"

#include <QPainter>

namespace platform {

Frame::Frame(QWidget* parent, const QString& name, int index) : QFrame(parent), Control(name, index)
{
    bindWidget(this, true);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Sunken);  // the etched line of a caption-less frame
}

void Frame::setBackColour(const QColor& colour)
{
    setPalette(SharedPalette(palette(), {{QPalette::Window, colour}}));
}

Shape::Shape(QWidget* parent, const QString& name, int index) : QWidget(parent), Control(name, index)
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
