#pragma once
// The client area of the multiple-document frame: Qt's QMdiArea, which
// settles its scroll bars as soon as it is resized.

#include <QMdiArea>

namespace platform {

class ClientArea : public QMdiArea {
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent) : QMdiArea(parent) {}

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace platform
