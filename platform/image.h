#pragma once
// An image control: shows a shared picture at its natural size or stretched
// to the control's size (QLabel's own scaled contents), and reports clicks.

#include "platform/control.h"
#include "platform/picture.h"

#include <QLabel>

namespace platform {

class Image : public QLabel, public Control {
    Q_OBJECT
public:
    Image(QWidget* parent, const QString& name, int index = -1);

    const Picture& GetPicture() const { return picture_; }
    // Takes the very object given: no copy, no decoding.
    void setPicture(Picture picture);
    bool Stretch() const { return hasScaledContents(); }
    void setStretch(bool stretch);
    // Repaints the control now, before the caller goes on.
    void Refresh();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void takeNaturalSize();
    Picture picture_;
};

}  // namespace platform
