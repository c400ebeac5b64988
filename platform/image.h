#pragma once
// An image control: shows a shared picture at its natural size or stretched
// to the control's size, and reports clicks.

#include "platform/control.h"
#include "platform/picture.h"

#include <QWidget>

namespace platform {

class Image : public QWidget, public Control {
    Q_OBJECT
public:
    // Both bases have a setVisible; the control's reads and writes the widget's own.
    using Control::setVisible;
    Image(QWidget* parent, const QString& name, int index = -1);

    const Picture& GetPicture() const { return picture_; }
    // Takes the very object given: no copy, no decoding.
    void setPicture(Picture picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    // Repaints the control now, before the caller goes on.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void takeNaturalSize();
    Picture picture_;
    bool stretch_ = false;
};

}  // namespace platform
