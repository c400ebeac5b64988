#pragma once
// A text label: caption (CR LF breaks the line), colours, alignment, an
// optional single-line border and auto-size to its caption.

#include "platform/controls/control.h"

#include <QLabel>

namespace platform {

class Label : public QLabel, public Control {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, int index = -1);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    void setAutoSize(bool autoSize);
    bool autoSize() const { return autoSize_; }
    void setColours(const std::optional<QColor>& back, const std::optional<QColor>& fore);
    void setBorder(bool singleLine);
    // The font the caption is drawn with: smaller than the label's own where
    // that would cut it.
    QFont shownFont() const;

protected:
    // A label has no click of its own: a left-button release inside it
    // clicks it, except the release that ends a double-click.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void fontChanged() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToCaption();
    QString caption_;
    bool autoSize_ = false;
    bool inDoubleClick_ = false;
};

}  // namespace platform
