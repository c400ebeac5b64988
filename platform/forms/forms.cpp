#include "platform/forms/forms.h"

#include "platform/desktop/windowmanager.h"
#include "platform/forms/dialogborder.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <stdexcept>

namespace platform {

Forms& Forms::instance()
{
    // Hand-made: windows are reached by their design names from every
    // window's handlers, so one registry lives as long as the program.
    static Forms* instance = new Forms;
    return *instance;
}

void Forms::registerForm(const QString& name, Factory factory) { factories_[name] = std::move(factory); }

Form* Forms::find(const QString& name) const
{
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.data();
}

Form& Forms::load(const QString& name)
{
    if (Form* form = find(name))
        return *form;
    auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw std::logic_error("no window named " + name.toStdString());
    Form* form = factory->second();
    loaded_[name] = form;
    connect(form, &Form::closed, this, [this, form] { closed(form); });
    if (form->kind() == FormKind::MdiFrame)
        frame_ = form;
    else if (form->kind() == FormKind::MdiChild)
        attachChild(*form);
    else
        form->setAttribute(Qt::WA_DeleteOnClose);
    activation_.watch(*form);
    // A top-level window gets its native window now, so that the window
    // manager can tell the frame it will get before the window places itself.
    if (form->kind() != FormKind::MdiChild && windowManagerTellsFrames())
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
    QMdiSubWindow* sub = frame_->mdiArea()->addSubWindow(&child, Qt::SubWindow | Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setFocusProxy(&child);
    if (child.hasDialogBorder())
        new DialogBorder(sub);
    // Position and size were set before the sub-window existed.
    child.moveTo(child.Left(), child.Top());
    return sub;
}

void Forms::start(const QString& name)
{
    Form& form = load(name);
    if (form.opensMaximised())
        form.showMaximized();
    else
        form.show();
    activation_.shown(form);
}

void Forms::Show(const QString& name)
{
    Form& form = load(name);
    if (form.kind() == FormKind::MdiChild) {
        auto* sub = static_cast<QMdiSubWindow*>(form.outer());
        unminimise(*frame_);
        form.show();
        sub->show();
        sub->raise();
        frame_->mdiArea()->setActiveSubWindow(sub);
    } else {
        unminimise(form);
        form.show();
    }
    activation_.shown(form);
}

// A minimised window stays iconic through show(): Show restores it.
void Forms::unminimise(QWidget& window)
{
    if (window.windowState() & Qt::WindowMinimized)
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

void Forms::hide(const QString& name)
{
    Form* form = find(name);
    if (!form)
        return;
    form->outer()->hide();
    activation_.hidden(*form);
}

void Forms::unloadWhere(const std::function<bool(const Form&)>& chosen)
{
    std::vector<QString> names;
    for (const auto& [name, form] : loaded_)
        if (form && chosen(*form))
            names.push_back(name);
    for (const QString& name : names)
        unload(name);
}

void Forms::unloadChildren()
{
    unloadWhere([](const Form& form) { return form.kind() == FormKind::MdiChild; });
}

void Forms::unload(const QString& name)
{
    Form* form = find(name);
    if (!form)
        return;
    release(*form);
    QWidget* outer = form->outer();
    // A top-level window is closed, not just hidden, so that the program
    // ends when its last window goes.
    if (outer->isWindow() && outer->isVisible())
        outer->close();
    outer->hide();
    // Later, not now: the window may be unloading itself from its own handler.
    outer->deleteLater();
}

void Forms::unloadAll()
{
    unloadWhere([](const Form&) { return true; });
    loaded_.clear();
}

void Forms::closed(Form* form)
{
    const bool frame = form == frame_;
    release(*form);
    // The other top-level windows delete themselves on closing.
    if (frame)
        form->deleteLater();
}

// The window leaves the registry, unloaded or closed: its input stops, the
// frame takes its child windows along, and its closing, if it comes later,
// has nothing left to do.
void Forms::release(Form& form)
{
    disconnect(&form, &Form::closed, this, nullptr);
    form.stopInput();
    // The child windows live inside the frame and go with it; the frame
    // lingers until deleted, and a child loaded meanwhile must not land in it.
    if (&form == frame_) {
        unloadChildren();
        frame_ = nullptr;
    }
    std::erase_if(loaded_, [&form](const auto& entry) { return entry.second == &form; });
    activation_.forget(form);
}

}  // namespace platform
