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
    // Each side is a one-pixel rectangle: filling it costs a fraction of
    // stroking a line with a pen, for the same pixels.
    const auto bevel = [&painter](const QRect& r, const QColor& light, const QColor& dark) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
    };
    bevel(outer, QColor(223, 223, 223), QColor(64, 64, 64));
    bevel(inner, QColor(255, 255, 255), QColor(128, 128, 128));
}

}  // namespace platform
