#pragma once
// The program's windows, one instance each, reached by name. Showing creates
// a window on first use (raising its Load), brings it to the front and raises
// its Activate whenever it becomes the program's active window — but not when
// the focus merely comes back from another program.

#include "platform/forms/form.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QMdiSubWindow;
class QWindow;

namespace platform {

class Forms : public QObject {
    Q_OBJECT
public:
    static Forms& Instance();

    using Factory = std::function<Form*()>;
    void Register(const QString& name, Factory factory);

    // Creates the window if it is not loaded (raising its Load) and returns it.
    Form& Load(const QString& name);
    // The loaded window of that name, or nullptr.
    Form* Find(const QString& name) const;
    bool IsLoaded(const QString& name) const { return Find(name) != nullptr; }
    template <class T>
    T& Get(const QString& name) { return dynamic_cast<T&>(Load(name)); }

    // Starts the program with its start window, maximised if it opens so.
    void Start(const QString& name);
    void Show(const QString& name);
    void Hide(const QString& name);
    // Destroys the window; the next Show builds it afresh from its design.
    void Unload(const QString& name);
    void UnloadAll();

    Form* ActiveForm() const { return active_; }

    // Ends the program at once: every window vanishes, no handler runs.
    void EndProgram();
    bool Ended() const { return ended_; }
    // What ending does after the windows are gone; tests observe it here.
    void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

    // Called by the windows themselves.
    void Closed(Form* form);

private:
    Forms() = default;
    // Qt's reports: the window that has the focus now, and the program
    // losing the focus to another one.
    void listen();
    void focusMovedTo(QWindow* window);
    void activated(Form* form);
    static void unminimise(QWidget& window);
    // The window that counts as active while window is in front: for the
    // frame, its active child, if one is showing.
    Form* activeWithin(Form& window) const;
    QMdiSubWindow* attachChild(Form& child);
    void unloadWhere(const std::function<bool(const Form&)>& chosen);
    void unloadChildren();
    void requestActivation(QWidget* window);
    void forgetRequests(QWidget* window);

    std::map<QString, Factory> factories_;
    std::map<QString, QPointer<Form>> loaded_;
    QPointer<Form> frame_;
    QPointer<Form> active_;
    bool listening_ = false;
    // The windows Show asked the window system to activate, oldest first,
    // until it reports them active: that report is its answer, no switch.
    std::vector<QPointer<QWidget>> pending_;
    // Requests that a later one overtook: the window system may still report
    // them, even after the later one, and that is no switch either. Kept
    // until the child switches to a window that is neither, or the program
    // loses the focus.
    std::vector<QPointer<QWidget>> overtaken_;
    bool ended_ = false;
    std::function<void()> endHandler_;
};

}  // namespace platform
