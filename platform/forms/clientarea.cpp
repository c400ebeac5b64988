#include "platform/forms/clientarea.h"

#include <QCoreApplication>

namespace platform {

void ClientArea::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    // The frame is built at its design size, where the child windows overflow
    // it and it shows scroll bars; the desktop then maximises it. QMdiArea
    // drops the bars it no longer needs on a posted layout request, which
    // comes after the first paint: the bars would be painted once, then
    // painted away. Laying out now spares both.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
}

}  // namespace platform
