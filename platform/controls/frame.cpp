// A frame control.
#include "platform/controls/frame.h"
#include "platform/controls/palettes.h"

namespace platform {

Frame::Frame(QWidget* parent, const QString& name, int index) : QFrame(parent), Control(this, name, index)
{
    bindWidget(this, true);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Sunken);  // the etched line of a caption-less frame
}

void Frame::setBackColour(const QColor& colour)
{
    setPalette(sharedPalette(palette(), {{QPalette::Window, colour}}));
}

}  // namespace platform
