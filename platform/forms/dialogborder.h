#pragma once
// The raised edge of a fixed dialog border, for child windows that have no
// title bar and so no frame of their own. It lies around the child window's
// client area: the sub-window that holds the child keeps its contents that
// far inside and shows the edge in place of its own painting. No widget of
// its own, so a screen reader finds nothing here to read.

#include <QMargins>
#include <QObject>

class QWidget;

namespace platform {

class DialogBorder : public QObject {
    Q_OBJECT
public:
    explicit DialogBorder(QWidget* holder);

    // Two pixels on every side.
    static QMargins margins() { return {2, 2, 2, 2}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(QWidget& holder);
};

}  // namespace platform
