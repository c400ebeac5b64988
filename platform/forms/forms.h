#pragma once
// The program's windows, one instance each, reached by their design names.
// Showing creates a window on first use (raising its Load) and brings it to
// the front; Activation raises its Activate. A window that closes tells it
// by its closed() signal and is unloaded.

#include "platform/forms/activation.h"
#include "platform/forms/form.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <stdexcept>

class QMdiSubWindow;

namespace platform {

class Forms : public QObject {
    Q_OBJECT
public:
    static Forms& instance();

    using Factory = std::function<Form*()>;
    void registerForm(const QString& name, Factory factory);

    // Creates the window if it is not loaded (raising its Load) and returns it.
    Form& load(const QString& name);
    // The same, as the window's own class; one of another class is a fault
    // of the program.
    template <class T>
    T& load(const QString& name);
    // The loaded window of that name, or nullptr.
    Form* find(const QString& name) const;
    // The loaded window of that name as its own class; nullptr if it is not
    // loaded or of another class.
    template <class T>
    T* find(const QString& name) const { return qobject_cast<T*>(find(name)); }
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }

    // Starts the program with its start window, maximised if it opens so.
    void start(const QString& name);
    // Loads, shows and brings the window to the front (the design's Show).
    void Show(const QString& name);
    void hide(const QString& name);
    // Destroys the window; the next Show builds it afresh from its design.
    void unload(const QString& name);
    void unloadAll();

    Form* activeForm() const { return activation_.active(); }

private:
    Forms() = default;
    void closed(Form* form);
    void release(Form& form);
    static void unminimise(QWidget& window);
    QMdiSubWindow* attachChild(Form& child);
    void unloadWhere(const std::function<bool(const Form&)>& chosen);
    void unloadChildren();

    std::map<QString, Factory> factories_;
    std::map<QString, QPointer<Form>> loaded_;
    QPointer<Form> frame_;
    Activation activation_;
};

template <class T>
T& Forms::load(const QString& name)
{
    if (auto* window = qobject_cast<T*>(&load(name)))
        return *window;
    throw std::logic_error("window " + name.toStdString() + " is of another class");
}

}  // namespace platform
