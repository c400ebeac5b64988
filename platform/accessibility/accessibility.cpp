// Marks windows and cards for a screen reader and installs the interfaces
// that read the marks.
#include "platform/accessibility/accessibility.h"

#include "platform/accessibility/accessible_interfaces.h"
#include "platform/accessibility/marks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>

namespace platform {
namespace {

// Drops what Qt may have built for the object already, so that the next
// question builds it anew with the marks just set. Nothing is built while
// no assistive technology listens.
void Rebuild(QObject* object)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

void EnableAccessibility()
{
    static bool enabled = false;
    if (enabled)
        return;
    enabled = true;
    QAccessible::installFactory(&AccessibleInterfaceFor);
}

void MarkAccessibleWindow(QWidget* window, const QString& name)
{
    window->setProperty(kWindowProperty, true);
    if (!name.isEmpty())
        window->setAccessibleName(name);
    Rebuild(window);
    for (QWidget* part : window->findChildren<QWidget*>())
        Rebuild(part);
}

void MarkAccessibleCard(QAbstractButton* card)
{
    card->setProperty(kCardProperty, true);
    Rebuild(card);
}

void LeaveOutOfAccessibleTree(QWidget* widget) { widget->setProperty(kLeftOutProperty, true); }

}  // namespace platform
