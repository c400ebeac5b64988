#include "platform/accessibility.h"

#include "platform/accessible_interfaces.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <unordered_map>
#include <QKeyEvent>
#include <QLocale>
#include <QWidget>

namespace platform {
namespace {

std::unordered_map<const QObject*, std::function<void()>>& CardPresses()
{
    static std::unordered_map<const QObject*, std::function<void()>> presses;
    return presses;
}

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

// The first control of the window's tab order that can take the focus now.
QWidget* FirstControl(QWidget* window)
{
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

// Keys that children expect everywhere: Enter presses the focused button; a
// window that takes the focus itself hands it to its first control.
class KeyboardHabits : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            auto* button = qobject_cast<QAbstractButton*>(watched);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (button && enter && !key->isAutoRepeat() &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button->isEnabled()) {
                button->click();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window && window->property(kWindowProperty).isValid()) {
                // After the focus change is over, not in the middle of it.
                QMetaObject::invokeMethod(window, [window] {
                    if (window->hasFocus())
                        if (QWidget* first = FirstControl(window))
                            first->setFocus(Qt::TabFocusReason);
                }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void PressAccessibleCard(QWidget* card)
{
    const auto press = CardPresses().find(card);
    if (press != CardPresses().end() && press->second)
        press->second();
}

void EnableAccessibility()
{
    static bool enabled = false;
    if (enabled)
        return;
    enabled = true;
    // The language a screen reader reads the program's texts in.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    QAccessible::installFactory(&AccessibleInterfaceFor);
    qApp->installEventFilter(new KeyboardHabits(qApp));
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

void MarkAccessibleCard(QWidget* card, std::function<void()> press)
{
    card->setProperty(kCardProperty, true);
    CardPresses()[card] = std::move(press);
    QObject::connect(card, &QObject::destroyed, [card] { CardPresses().erase(card); });
    Rebuild(card);
}

CardGroup::CardGroup(QWidget* window, const QString& name, const QString& description)
    : QObject(window), name_(name), description_(description)
{
}

QWidget* CardGroup::Window() const { return static_cast<QWidget*>(parent()); }

void CardGroup::SetCards(std::vector<QWidget*> cards)
{
    for (QWidget* card : cards)
        card->setProperty(kGroupProperty, QVariant::fromValue<QObject*>(this));
    cards_ = std::move(cards);
}

void LeaveOutOfAccessibleTree(QWidget* widget) { widget->setProperty(kLeftOutProperty, true); }

}  // namespace platform
