#include "platform/forms/forms.h"

#include "platform/forms/dialogborder.h"
#include "platform/forms/handler.h"
#include "platform/desktop/windowmanager.h"

#include <QApplication>
#include <QWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <stdexcept>

namespace platform {

Forms& Forms::Instance()
{
    static Forms* instance = new Forms;  // lives as long as the program
    return *instance;
}

void Forms::Register(const QString& name, Factory factory) { factories_[name] = std::move(factory); }

Form* Forms::Find(const QString& name) const
{
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.data();
}

Form& Forms::Load(const QString& name)
{
    if (Form* form = Find(name))
        return *form;
    listen();
    auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw std::logic_error("no window named " + name.toStdString());
    Form* form = factory->second();
    loaded_[name] = form;
    if (form->Kind() == FormKind::MdiFrame) {
        frame_ = form;
        connect(form->MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            if (sub && frame_ && frame_->isActiveWindow())
                activated(qobject_cast<Form*>(sub->widget()));
        });
    } else if (form->Kind() == FormKind::MdiChild) {
        attachChild(*form);
    } else {
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A top-level window gets its native window now, so that the window
    // manager can tell the frame it will get before the window places itself.
    if (form->Kind() != FormKind::MdiChild && windowManagerTellsFrames())
        form->winId();
    form->Form_Load();
    return *form;
}

QMdiSubWindow* Forms::attachChild(Form& child)
{
    if (!frame_)
        throw std::logic_error("child window " + child.Name().toStdString() +
                               " needs the frame window to be loaded first");
    // A child window has no title bar: the sub-window draws no frame of its own.
    QMdiSubWindow* sub = frame_->MdiArea()->addSubWindow(&child, Qt::SubWindow | Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setFocusProxy(&child);
    if (child.HasDialogBorder())
        new DialogBorder(sub);
    // Position and size were set before the sub-window existed.
    child.Move(child.Left(), child.Top());
    return sub;
}

void Forms::Start(const QString& name)
{
    Form& form = Load(name);
    if (form.OpensMaximised())
        form.showMaximized();
    else
        form.show();
    requestActivation(&form);
    activated(activeWithin(form));
}

void Forms::Show(const QString& name)
{
    Form& form = Load(name);
    if (form.Kind() == FormKind::MdiChild) {
        auto* sub = static_cast<QMdiSubWindow*>(form.Outer());
        unminimise(*frame_);
        form.show();
        sub->show();
        sub->raise();
        frame_->MdiArea()->setActiveSubWindow(sub);
        if (frame_->isVisible())
            requestActivation(frame_);
    } else {
        unminimise(form);
        form.show();
        requestActivation(&form);
    }
    activated(activeWithin(form));
}

// A minimised window stays iconic through show(): Show restores it.
void Forms::unminimise(QWidget& window)
{
    if (window.windowState() & Qt::WindowMinimized)
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

Form* Forms::activeWithin(Form& window) const
{
    if (window.Kind() != FormKind::MdiFrame)
        return &window;
    QMdiSubWindow* sub = window.MdiArea()->activeSubWindow();
    Form* child = sub && sub->isVisible() ? qobject_cast<Form*>(sub->widget()) : nullptr;
    return child ? child : &window;
}

void Forms::requestActivation(QWidget* window)
{
    window->raise();
    window->activateWindow();
    forgetRequests(window);
    // The window that is active already gets no report to wait for.
    if (QApplication::activeWindow() != window)
        pending_.emplace_back(window);
}

void Forms::forgetRequests(QWidget* window)
{
    std::erase(pending_, window);
    std::erase(overtaken_, window);
}

void Forms::listen()
{
    if (listening_)
        return;
    listening_ = true;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Forms::focusMovedTo);
    // Once the focus has gone to another program, the window system has
    // answered or dropped every request: what comes next is the child's doing.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) {
            pending_.clear();
            overtaken_.clear();
        }
    });
}

void Forms::focusMovedTo(QWindow* focus)
{
    Form* window = nullptr;
    for (const auto& [name, form] : loaded_)
        if (form && form->Kind() != FormKind::MdiChild && form->windowHandle() == focus)
            window = form;
    if (!window)
        return;
    std::erase(pending_, nullptr);
    if (auto answered = std::find(pending_.begin(), pending_.end(), window); answered != pending_.end()) {
        // The answer to a request, whose Activate Show raised already. The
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

void Forms::Hide(const QString& name)
{
    Form* form = Find(name);
    if (!form)
        return;
    forgetRequests(form);
    form->Outer()->hide();
    if (active_ != form)
        return;
    // A hidden window is no longer the active one: showing it again, or
    // coming back to it, activates it anew.
    active_ = nullptr;
    if (form->Kind() == FormKind::MdiChild && frame_) {
        // The next visible child, if any, becomes the active one.
        QMdiSubWindow* next = nullptr;
        for (QMdiSubWindow* sub : frame_->MdiArea()->subWindowList(QMdiArea::StackingOrder))
            if (sub->isVisible())
                next = sub;
        if (next)
            activated(qobject_cast<Form*>(next->widget()));
    }
}

void Forms::unloadWhere(const std::function<bool(const Form&)>& chosen)
{
    std::vector<QString> names;
    for (const auto& [name, form] : loaded_)
        if (form && chosen(*form))
            names.push_back(name);
    for (const QString& name : names)
        Unload(name);
}

void Forms::unloadChildren()
{
    unloadWhere([](const Form& form) { return form.Kind() == FormKind::MdiChild; });
}

void Forms::Unload(const QString& name)
{
    Form* form = Find(name);
    if (!form)
        return;
    // The child windows live inside the frame and go with it.
    if (form == frame_)
        unloadChildren();
    loaded_.erase(name);
    if (active_ == form)
        active_ = nullptr;
    forgetRequests(form);
    // The frame lingers until deleted; a child loaded meanwhile must not
    // land in it.
    if (frame_ == form)
        frame_ = nullptr;
    form->StopInput();
    QWidget* outer = form->Outer();
    // A top-level window is closed, not just hidden, so that the program
    // ends when its last window goes.
    if (outer->isWindow() && outer->isVisible())
        outer->close();
    outer->hide();
    // Later, not now: the window may be unloading itself from its own handler.
    outer->deleteLater();
}

void Forms::UnloadAll()
{
    unloadWhere([](const Form&) { return true; });
    loaded_.clear();
    active_ = nullptr;
    ended_ = false;
}

void Forms::Closed(Form* form)
{
    form->StopInput();
    if (form == frame_) {
        unloadChildren();
        frame_ = nullptr;
        form->deleteLater();
    }
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
        if (it->second == form) {
            loaded_.erase(it);
            break;
        }
    }
    if (active_ == form)
        active_ = nullptr;
}

void Forms::activated(Form* form)
{
    // Coming back to the window that was active before (from another
    // program, say) is no activation within the program.
    if (!form || form == active_)
        return;
    active_ = form;
    RunHandler([form] { form->Form_Activate(); });
}

void Forms::EndProgram()
{
    ended_ = true;
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->hide();
    if (endHandler_)
        endHandler_();
    else
        QCoreApplication::exit(0);
}

}  // namespace platform
