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
void rebuild(QObject* object)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

void enableAccessibility()
{
    static bool enabled = false;
    if (enabled)
        return;
    enabled = true;
    QAccessible::installFactory(&accessibleInterfaceFor);
}

void markAccessibleWindow(QWidget* window, const QString& name)
{
    window->setProperty(kWindowProperty, true);
    if (!name.isEmpty())
        window->setAccessibleName(name);
    rebuild(window);
    for (QWidget* part : window->findChildren<QWidget*>())
        rebuild(part);
}

void markAccessibleCard(QAbstractButton* card)
{
    card->setProperty(kCardProperty, true);
    rebuild(card);
}

void leaveOutOfAccessibleTree(QWidget* widget) { widget->setProperty(kLeftOutProperty, true); }

}  // namespace platform
