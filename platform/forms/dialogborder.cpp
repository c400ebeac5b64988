#include "platform/forms/dialogborder.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QWidget>

namespace platform {

DialogBorder::DialogBorder(QWidget* holder) : QObject(holder)
{
    if (QLayout* layout = holder->layout())
        layout->setContentsMargins(margins());
    holder->installEventFilter(this);
}

bool DialogBorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Paint) {
        paint(*static_cast<QWidget*>(watched));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DialogBorder::paint(QWidget& holder)
{
    // Two bevels, light above and left, dark below and right.
    QPainter painter(&holder);
    // rect() ends on the holder's last column and row: the edge itself.
    const QRect outer = holder.rect();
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
