#pragma once
// The accessible interfaces of the program's own kinds of widget, handed to
// Qt through one interface factory.

#include <QAccessible>

class QObject;
class QString;
class QWidget;

namespace platform {

QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object);

}  // namespace platform
