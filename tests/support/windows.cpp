/*
 * Unloads every window and resets the program's end, then deletes deferred objects again after
 * processing events, since those events can post more deletions.
 */
#include "windows.h"

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

void unloadEveryWindow()
{
    forms().unloadAll();
    platform::ProgramEnd::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testsupport
