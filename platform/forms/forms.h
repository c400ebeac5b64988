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
    static Forms& Instance();

    using Factory = std::function<Form*()>;
    void Register(const QString& name, Factory factory);

    // Creates the window if it is not loaded (raising its Load) and returns it.
    Form& Load(const QString& name);
    // The same, as the window's own class; one of another class is a fault
    // of the program.
    template <class T>
    T& Load(const QString& name);
    // The loaded window of that name, or nullptr.
    Form* Find(const QString& name) const;
    // The loaded window of that name as its own class; nullptr if it is not
    // loaded or of another class.
    template <class T>
    T* Find(const QString& name) const { return qobject_cast<T*>(Find(name)); }
    bool IsLoaded(const QString& name) const { return Find(name) != nullptr; }

    // Starts the program with its start window, maximised if it opens so.
    void Start(const QString& name);
    // Loads, shows and brings the window to the front (the design's Show).
    void Show(const QString& name);
    void Hide(const QString& name);
    // Destroys the window; the next Show builds it afresh from its design.
    void Unload(const QString& name);
    void UnloadAll();

    Form* ActiveForm() const { return activation_.active(); }

private:
    Forms() = default;
    void closed(Form* form);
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
T& Forms::Load(const QString& name)
{
    if (auto* window = qobject_cast<T*>(&Load(name)))
        return *window;
    throw std::logic_error("window " + name.toStdString() + " is of another class");
}

}  // namespace platform
