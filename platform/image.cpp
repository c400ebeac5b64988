#include "platform/image.h"

#include "platform/screen.h"

#include <QMouseEvent>

namespace platform {

Image::Image(QWidget* parent, const QString& name, int index) : QLabel(parent), Control(name, index)
{
    bindWidget(this, false);
    // At natural size the picture sits in the corner, whatever the control's size.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    // QLabel shares the pixmap's data; an empty picture clears the control.
    if (picture_)
        setPixmap(*picture_);
    else
        clear();
    takeNaturalSize();
}

void Image::setStretch(bool stretch)
{
    setScaledContents(stretch);
    takeNaturalSize();
}

void Image::takeNaturalSize()
{
    if (hasScaledContents() || !picture_)
        return;
    const QSize own = picture_->deviceIndependentSize().toSize();
    setSizeTwips(TwipsX(own.width()), TwipsY(own.height()));
}

void Image::Refresh() { repaint(); }

void Image::mouseReleaseEvent(QMouseEvent* event) { mouseReleased(*event); }
void Image::mouseDoubleClickEvent(QMouseEvent*) { mouseDoubleClicked(); }

}  // namespace platform
