#pragma once
// The accessible interfaces of the program's own kinds of widget, handed to
// Qt through one interface factory.

#include <QAccessible>

class QObject;
class QString;
class QWidget;

namespace platform {

// Dynamic properties that mark widgets for the factory.
inline constexpr char kWindowProperty[] = "memorieAccessibleWindow";
inline constexpr char kCardProperty[] = "memorieAccessibleCard";
inline constexpr char kLeftOutProperty[] = "memorieLeftOutOfTree";
inline constexpr char kGroupProperty[] = "memorieCardGroup";  // the CardGroup of a card

QAccessibleInterface* AccessibleInterfaceFor(const QString& className, QObject* object);

}  // namespace platform
