#include "platform/forms/activation.h"

#include "platform/forms/form.h"
#include "platform/controls/handler.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

#include <algorithm>

namespace platform {

Activation::Activation(QObject* parent) : QObject(parent) {}

void Activation::listen()
{
    if (listening_)
        return;
    listening_ = true;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Activation::focusMovedTo);
    // Once the focus has gone to another program, the window system has
    // answered or dropped every request: what comes next is the child's doing.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) {
            pending_.clear();
            overtaken_.clear();
        }
    });
}

void Activation::watch(Form& window)
{
    listen();
    if (window.kind() == FormKind::MdiChild)
        return;
    windows_.emplace_back(&window);
    if (window.kind() == FormKind::MdiFrame) {
        QPointer<Form> frame = &window;
        connect(window.mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* sub) {
            if (sub && frame && frame->isActiveWindow())
                activated(qobject_cast<Form*>(sub->widget()));
        });
    }
}

void Activation::forget(Form& window)
{
    std::erase(windows_, &window);
    if (window.mdiArea())
        disconnect(window.mdiArea(), nullptr, this, nullptr);
    if (active_ == &window)
        active_ = nullptr;
    forgetRequests(&window);
}

void Activation::shown(Form& window)
{
    // A child's request goes to the frame, if the frame is on the screen.
    QWidget* top = window.window();
    if (top->isVisible())
        requestActivation(top);
    activated(activeWithin(window));
}

void Activation::hidden(Form& window)
{
    forgetRequests(&window);
    if (active_ != &window)
        return;
    active_ = nullptr;
    auto* sub = qobject_cast<QMdiSubWindow*>(window.outer());
    if (!sub || !sub->mdiArea())
        return;
    // The next visible child, if any, becomes the active one.
    QMdiSubWindow* next = nullptr;
    for (QMdiSubWindow* other : sub->mdiArea()->subWindowList(QMdiArea::StackingOrder))
        if (other->isVisible())
            next = other;
    if (next)
        activated(qobject_cast<Form*>(next->widget()));
}

Form* Activation::activeWithin(Form& window) const
{
    if (window.kind() != FormKind::MdiFrame)
        return &window;
    QMdiSubWindow* sub = window.mdiArea()->activeSubWindow();
    Form* child = sub && sub->isVisible() ? qobject_cast<Form*>(sub->widget()) : nullptr;
    return child ? child : &window;
}

void Activation::requestActivation(QWidget* window)
{
    window->raise();
    window->activateWindow();
    forgetRequests(window);
    // The window that is active already gets no report to wait for.
    if (QApplication::activeWindow() != window)
        pending_.emplace_back(window);
}

void Activation::forgetRequests(QWidget* window)
{
    std::erase(pending_, window);
    std::erase(overtaken_, window);
}

void Activation::focusMovedTo(QWindow* focus)
{
    Form* window = nullptr;
    for (const QPointer<Form>& followed : windows_)
        if (followed && followed->windowHandle() == focus)
            window = followed;
    if (!window)
        return;
    std::erase(pending_, nullptr);
    if (auto answered = std::find(pending_.begin(), pending_.end(), window); answered != pending_.end()) {
        // The answer to a request, whose Activate was raised already. The
        // requests asked before it were overtaken; so is this one if a later
        // request still waits, for the window system may report it again
        // after answering that one.
        auto end = answered + 1;
        if (end == pending_.end())
            end = answered;
        overtaken_.insert(overtaken_.end(), pending_.begin(), end);
        pending_.erase(pending_.begin(), answered + 1);
        return;
    }
    // Echoes: the window system reports an overtaken request again (Qt asks
    // once more when a new window is mapped), or the window already active.
    if (std::find(overtaken_.begin(), overtaken_.end(), window) != overtaken_.end() ||
        activeWithin(*window) == active_)
        return;
    // The child went to another window: the window system has moved on.
    pending_.clear();
    overtaken_.clear();
    activated(activeWithin(*window));
}

void Activation::activated(Form* window)
{
    // Coming back to the window that was active before (from another
    // program, say) is no activation within the program.
    if (!window || window == active_)
        return;
    active_ = window;
    runHandler([window] { window->Form_Activate(); });
}

}  // namespace platform
