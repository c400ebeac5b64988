// The accessible interfaces of the program's own widgets and objects, and
// the factory that hands them to Qt.
#include "platform/accessibility/accessible_interfaces.h"

#include "platform/accessibility/announcer.h"
#include "platform/accessibility/cardgroup.h"
#include "platform/accessibility/marks.h"
#include "platform/controls/image.h"
#include "platform/controls/statusbar.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

bool isMarkedWindow(const QWidget* widget) { return widget->property(kWindowProperty).isValid(); }

CardGroup* groupOf(const QObject* card)
{
    return qobject_cast<CardGroup*>(card->property(kGroupProperty).value<QObject*>());
}

bool insideMarkedWindow(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (isMarkedWindow(w))
            return true;
    return false;
}

// Nothing a listener could read: no name, no value, nothing inside, no focus.
bool saysNothing(QAccessibleInterface* iface)
{
    return iface->childCount() == 0 && iface->text(QAccessible::Name).isEmpty() &&
           !iface->valueInterface() && !iface->state().focusable;
}

// A plain widget of one of the program's windows: the window itself, a frame
// or a picture. Its children are the controls a listener can use.
class PartAccessible : public QAccessibleWidget {
public:
    explicit PartAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        if (isMarkedWindow(widget()))
            return inSubWindow() ? QAccessible::Pane : QAccessible::Window;
        return childCount() > 0 ? QAccessible::Pane : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        // The sub-window around a child window carries its name.
        if (t == QAccessible::Name && inSubWindow())
            return {};
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QObject*> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(shownChildren().indexOf(child->object())) : -1;
    }

private:
    bool inSubWindow() const
    {
        return isMarkedWindow(widget()) && qobject_cast<QMdiSubWindow*>(widget()->parentWidget());
    }

    QList<QObject*> shownChildren() const
    {
        QList<QObject*> shown;
        for (QObject* object : widget()->children()) {
            if (auto* announcer = qobject_cast<Announcer*>(object)) {
                if (announcer->current())
                    shown.append(announcer->current());
                continue;
            }
            // The main window's document area has nothing to say of its
            // own: its windows take its place.
            if (auto* area = qobject_cast<QMdiArea*>(object)) {
                for (QMdiSubWindow* sub : area->subWindowList())
                    if (!sub->isHidden())
                        shown.append(sub);
                continue;
            }
            if (auto* group = qobject_cast<CardGroup*>(object)) {
                if (!group->cards().empty())
                    shown.append(group);
                continue;
            }
            auto* child = qobject_cast<QWidget*>(object);
            if (child && groupOf(child))
                continue;  // read inside its group
            if (!child || child->isWindow() || child->isHidden() || qobject_cast<QMenu*>(child) ||
                child->property(kLeftOutProperty).toBool())
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
            if (iface && !saysNothing(iface))
                shown.append(child);
        }
        // In reading order, as a listener goes over the window; a group
        // where its first card lies.
        const auto placed = [](const QObject* object) -> const QWidget* {
            if (const auto* group = qobject_cast<const CardGroup*>(object))
                return group->cards().front();
            return qobject_cast<const QWidget*>(object);
        };
        std::stable_sort(shown.begin(), shown.end(), [&placed](const QObject* a, const QObject* b) {
            const QWidget* p = placed(a);
            const QWidget* q = placed(b);
            if (!p || !q)
                return p && !q;  // the announcements last
            return std::pair(p->y(), p->x()) < std::pair(q->y(), q->x());
        });
        return shown;
    }
};

// A card: a push button named by what the screen shows of it.
class CardAccessible : public QAccessibleWidget {
public:
    explicit CardAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = widget()->hasFocus();
        return state;
    }

    // Only the name: a card has no description, help or tooltip to read.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

    QAccessibleInterface* parent() const override
    {
        if (CardGroup* group = groupOf(widget()))
            return QAccessible::queryAccessibleInterface(group);
        return QAccessibleWidget::parent();
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override
    {
        if (action == setFocusAction()) {
            widget()->setFocus(Qt::OtherFocusReason);
        } else if (action == pressAction()) {
            widget()->setFocus(Qt::OtherFocusReason);
            static_cast<QAbstractButton*>(widget())->click();
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }
};

// The sub-window that holds a child window of the main window: a window
// with the child's name, right inside the main window.
class SubWindowAccessible : public QAccessibleWidget {
public:
    explicit SubWindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* sub = static_cast<QMdiSubWindow*>(widget());
        if (t == QAccessible::Name && sub->widget())
            return sub->widget()->accessibleName().isEmpty() ? sub->widget()->windowTitle()
                                                             : sub->widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessibleInterface* parent() const override
    {
        const QMdiArea* area = static_cast<QMdiSubWindow*>(widget())->mdiArea();
        QWidget* holder = area ? area->parentWidget() : nullptr;
        if (holder && isMarkedWindow(holder))
            return QAccessible::queryAccessibleInterface(holder);
        return QAccessibleWidget::parent();
    }
};

// One panel of a status bar, read as text. The bar paints its panels itself,
// so each panel gets a small object of its own to be found by.
class PanelObject : public QObject {
    Q_OBJECT
public:
    PanelObject(StatusBar* bar, int number) : QObject(bar), number_(number) {}
    StatusBar* bar() const { return static_cast<StatusBar*>(parent()); }
    int number() const { return number_; }

private:
    int number_;
};

class PanelAccessible : public QAccessibleObject {
public:
    explicit PanelAccessible(PanelObject* panel) : QAccessibleObject(panel), panel_(panel) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(panel_->bar()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !panel_->bar()->isVisible();
        state.readOnly = true;
        return state;
    }
    QRect rect() const override
    {
        const std::optional<QRect> box = panel_->bar()->panelRect(panel_->number() - 1);
        return box ? QRect(panel_->bar()->mapToGlobal(box->topLeft()), box->size()) : QRect();
    }
    // A scrolling panel is read whole: its tag holds the full text it scrolls.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        const Panel& panel = panel_->bar()->panel(panel_->number());
        return (panel.tag.isEmpty() ? panel_->bar()->panelDisplay(panel_->number()) : panel.tag).trimmed();
    }

private:
    PanelObject* panel_;
};

// A status bar: its panels, then what lies on it (the progress bar).
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    int childCount() const override { return int(shownParts().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QObject*> parts = shownParts();
        return index >= 0 && index < parts.size() ? QAccessible::queryAccessibleInterface(parts[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(shownParts().indexOf(child->object())) : -1;
    }

private:
    QList<QObject*> shownParts() const
    {
        auto* bar = static_cast<StatusBar*>(widget());
        QList<PanelObject*> panels = bar->findChildren<PanelObject*>(QString(), Qt::FindDirectChildrenOnly);
        for (int number = int(panels.size()) + 1; number <= bar->panelCount(); ++number)
            panels.append(new PanelObject(bar, number));
        // An empty panel says nothing (the one under the progress bar).
        QList<QObject*> parts;
        for (PanelObject* panel : panels)
            if (panel->number() <= bar->panelCount() &&
                !QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name).isEmpty())
                parts.append(panel);
        for (QObject* object : bar->children())
            if (auto* child = qobject_cast<QWidget*>(object); child && !child->isHidden())
                parts.append(child);
        return parts;
    }
};

// The cards of a board, read as one named group that says how to play.
class CardGroupAccessible : public QAccessibleObject {
public:
    explicit CardGroupAccessible(CardGroup* group) : QAccessibleObject(group), group_(group) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(group_->window()); }
    int childCount() const override { return int(group_->cards().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto& cards = group_->cards();
        return index >= 0 && index < int(cards.size()) ? QAccessible::queryAccessibleInterface(cards[size_t(index)])
                                                       : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto& cards = group_->cards();
        const auto found = child ? std::find(cards.begin(), cards.end(), child->object()) : cards.end();
        return found == cards.end() ? -1 : int(found - cards.begin());
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !group_->window()->isVisible();
        return state;
    }
    QRect rect() const override
    {
        QRect area;
        for (const QWidget* card : group_->cards())
            if (card->isVisible())
                area |= QRect(card->mapToGlobal(QPoint(0, 0)), card->size());
        return area;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return group_->accessibleName();
        if (t == QAccessible::Description)
            return group_->accessibleDescription();
        return {};
    }

private:
    CardGroup* group_;
};

// One announcement: a notification of its window.
class NoticeAccessible : public QAccessibleInterface {
public:
    explicit NoticeAccessible(Notice* notice) : notice_(notice) {}

    bool isValid() const override { return notice_ && notice_->window(); }
    QObject* object() const override { return notice_; }
    QWindow* window() const override
    {
        return isValid() ? notice_->window()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(notice_->window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? notice_->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isValid() || !notice_->window()->isVisible() || notice_->text().isEmpty();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<Notice> notice_;
};

}  // namespace

QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object)
{
    if (auto* notice = qobject_cast<Notice*>(object))
        return new NoticeAccessible(notice);
    if (auto* group = qobject_cast<CardGroup*>(object))
        return new CardGroupAccessible(group);
    if (auto* panel = qobject_cast<PanelObject*>(object))
        return new PanelAccessible(panel);
    if (auto* bar = qobject_cast<StatusBar*>(object))
        return new StatusBarAccessible(bar);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (widget->property(kCardProperty).isValid())
        return new CardAccessible(widget);
    // Any other image reads as the plain widget it looks like, though it
    // clicks like a button.
    if (qobject_cast<Image*>(widget))
        return insideMarkedWindow(widget) ? new PartAccessible(widget) : new QAccessibleWidget(widget);
    if (className == QLatin1String("QMdiSubWindow"))
        return new SubWindowAccessible(widget);
    // Only where Qt itself has nothing better than a plain widget or frame;
    // a window of ours is a QMainWindow, whose own interface knows nothing
    // of the marks.
    if ((className == QLatin1String("QWidget") || className == QLatin1String("QFrame") ||
         className == QLatin1String("QMainWindow")) &&
        insideMarkedWindow(widget))
        return new PartAccessible(widget);
    return nullptr;
}

}  // namespace platform

#include "accessible_interfaces.moc"
