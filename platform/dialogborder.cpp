/*
 * Draws a two-pixel raised edge on a holder widget by taking over the holder's paint events. The
 * constructor sets the holder layout's contents margins and installs this object as the holder's
 * event filter. From then on, each paint the holder receives is replaced by the two bevels drawn
 * in paint().
 */
#include "platform/dialogborder.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QWidget>

namespace platform {

DialogBorder::DialogBorder(QWidget* holder) : QObject(holder)
{
    if (QLayout* layout = holder->layout())
        layout->setContentsMargins(Margins());
    holder->installEventFilter(this);
}

bool DialogBorder::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true means the holder's own paint never runs, so only the edge is drawn. Other
    // events, and objects other than the holder, go on to QObject's default.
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
    // The inner bevel sits one pixel inside the outer one. For a 100×50 holder, the outer rect
    // spans 0..99 × 0..49 and the inner spans 1..98 × 1..48.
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
