#pragma once
// The raised edge of a fixed dialog border, for child windows that have no
// title bar and so no frame of their own. It lies above every control and
// lets every click through.

#include <QWidget>

namespace platform {

class DialogBorder : public QWidget {
    Q_OBJECT
public:
    explicit DialogBorder(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
