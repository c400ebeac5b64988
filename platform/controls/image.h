#pragma once
// An image control: shows a shared picture at its natural size or stretched
// to the control's size, and reports clicks. It is a QAbstractButton so that
// a click comes as one clicked signal whether the mouse, the keyboard or a
// screen reader gives it; an image takes the focus only where a window lets
// it (the cards of a board), and then Space or Enter clicks it.
// Drawn by hand, not by QLabel's scaled contents: QLabel scales its picture
// anew in every label on every change, which made a card turn ten times
// dearer; here each picture is scaled once per size and shared by every slot.

#include "platform/controls/control.h"
#include "platform/pictures/picture.h"

#include <QAbstractButton>
#include <QHash>
#include <QPixmap>

class QPainter;

namespace platform {

class Image : public QAbstractButton, public Control {
    Q_OBJECT
public:
    Image(QWidget* parent, const QString& name, int index = -1);

    const Picture& picture() const { return picture_; }
    // Takes the very object given: no copy, no decoding.
    void setPicture(Picture picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    // Scales a picture to this control ahead of showing it, so that showing
    // it later only draws.
    void prepareStretched(const Picture& picture) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void paintFocusFrame(QPainter& painter) const;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void takeNaturalSize();
    void coverWhenOpaque();
    const QPixmap& stretchedPicture(const QPixmap& picture) const;
    Picture picture_;
    bool stretch_ = false;
    // The pictures this control has shown or was prepared for, scaled to its
    // device pixels, by the picture's cache key. Held here, not only in
    // QPixmapCache: a large board on a dense screen needs more than the
    // cache's limit, and an evicted picture would be scaled again on a turn.
    // Shared data: every slot of one size holds the same copy.
    mutable QHash<qint64, QPixmap> stretched_;
};

// How many times a picture was scaled to a control's size in this run.
int stretchCount();

}  // namespace platform
