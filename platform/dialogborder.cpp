#include "platform/dialogborder.h"

#include <QEvent>
#include <QPainter>

namespace platform {

DialogBorder::DialogBorder(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    window->installEventFilter(this);
    setGeometry(window->rect());
    raise();
}

bool DialogBorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (event->type() == QEvent::ChildAdded)
            raise();  // stay above controls placed in the window later
    }
    return QWidget::eventFilter(watched, event);
}

void DialogBorder::paintEvent(QPaintEvent*)
{
    // Two bevels, light above and left, dark below and right.
    QPainter painter(this);
    // rect() ends on the window's last column and row: the edge itself.
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const auto bevel = [&painter](const QRect& r, const QColor& light, const QColor& dark) {
        painter.setPen(light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    bevel(outer, QColor(223, 223, 223), QColor(64, 64, 64));
    bevel(inner, QColor(255, 255, 255), QColor(128, 128, 128));
}

}  // namespace platform
