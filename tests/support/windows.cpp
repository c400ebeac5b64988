#include "windows.h"

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

void UnloadEveryWindow()
{
    forms().UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testsupport
