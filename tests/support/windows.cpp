#include "windows.h"

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

void unloadEveryWindow()
{
    forms().UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testsupport
