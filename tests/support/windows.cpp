#include "windows.h"

#include "platform/forms.h"

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

void UnloadEveryWindow()
{
    platform::Forms::Instance().UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testsupport
