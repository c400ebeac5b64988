// Spoken news of a window, as notifications a screen reader reads.
#include "platform/accessibility/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace platform {

QWidget* Notice::window() const { return static_cast<Announcer*>(parent())->window(); }

Announcer::Announcer(QWidget* window) : QObject(window) {}

QWidget* Announcer::window() const { return static_cast<QWidget*>(parent()); }

void Announcer::announce(const QString& text)
{
    const bool listened = QAccessible::isActive();
    if (current_ && listened) {
        QAccessibleEvent gone(current_, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
    }
    delete current_;
    current_ = new Notice(text, this);
    if (listened) {
        QAccessibleEvent made(current_, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
    emit announced(text);
    // Screen readers speak a notification when it is shown. It is shown once
    // the event that brought it is handled: a screen reader speaks what
    // comes last, and the focus or window that event moved comes first.
    if (listened)
        QMetaObject::invokeMethod(current_, [this] { showCurrent(); }, Qt::QueuedConnection);
}

// A window that opens says its name first, when the window system has
// made it the active one; its news follow.
void Announcer::showCurrent()
{
    QWidget* topLevel = window()->window();
    if (!topLevel->isActiveWindow()) {
        if (!waitingForWindow_)
            topLevel->installEventFilter(this);
        waitingForWindow_ = true;
        return;
    }
    QAccessibleEvent shown(current_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && waitingForWindow_) {
        waitingForWindow_ = false;
        watched->removeEventFilter(this);
        if (current_)
            QMetaObject::invokeMethod(current_, [this] { showCurrent(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
