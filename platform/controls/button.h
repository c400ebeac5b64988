#pragma once
// A push button; its caption is its text, which may carry an "&" access key.
// In graphical style the face takes the back colour and the picture is drawn
// unscaled, centred above the caption and clipped to the button.

#include "platform/controls/control.h"
#include "platform/pictures/picture.h"

#include <QPushButton>

namespace platform {

class Button : public QPushButton, public Control {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, int index = -1);

    void setGraphical(bool graphical) { graphical_ = graphical; update(); }
    bool isGraphical() const { return graphical_; }
    void setFaceColour(const QColor& colour);
    void setPicture(Picture picture) { picture_ = std::move(picture); update(); }
    const Picture& picture() const { return picture_; }
    // The font the caption is drawn with: smaller than the button's own where
    // that would cut it (plain style; a graphical caption has its own band).
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses the focused button, as children expect everywhere (a
    // QPushButton outside a dialog would pass it on).
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool graphical_ = false;
    std::optional<QColor> face_;
    Picture picture_;
};

}  // namespace platform
