#pragma once
// A window built from its definition. It owns its controls, reaches them by
// name (and array index) or by position, and keeps its own position and size
// in twips exactly as written. Subclasses add the event handlers.
// Every window is a QMainWindow, since any window may carry a menu bar; the
// multiple-document frame also has its QMdiArea as the central widget.

#include "platform/controls/control.h"
#include "platform/forms/formdef.h"
#include "platform/forms/formgeometry.h"

#include <QMainWindow>

#include <stdexcept>
#include <string>
#include <vector>

class QMdiArea;

namespace platform {

class WindowFrame;

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(const FormDef& definition);
    ~Form() override;

    // The design name, kept as the Qt object name.
    QString Name() const { return objectName(); }
    FormKind kind() const { return kind_; }
    bool opensMaximised() const { return opensMaximised_; }
    // A child window drawn with the raised edge of a fixed dialog.
    bool hasDialogBorder() const { return kind_ == FormKind::MdiChild && border_ == Border::FixedDialog; }
    QString Tag;

    // Position and size of the window's outer box, in twips (see FormGeometry).
    double Left() const { return geometry_.left(); }
    double Top() const { return geometry_.top(); }
    double Width() const { return geometry_.width(); }
    double Height() const { return geometry_.height(); }
    // A value that is no number leaves the window where it is.
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void moveTo(double left, double top);

    // The controls in definition order.
    int controlCount() const { return int(controls_.size()); }
    Control* controlAt(int position) const;
    Control* findControl(const QString& name, int index = -1) const;
    // Controls are no QObjects: the kind is checked at run time, and a
    // missing control or one of another kind is a fault of the program.
    template <class T>
    T& control(const QString& name, int index = -1) const;

    // Width of a text in the window's own font, in twips.
    double textWidth(const QString& text) const;

    // The client area of a multiple-document frame; nullptr for other windows.
    QMdiArea* mdiArea() const { return mdiArea_; }

    // The widget that is placed on the screen: the sub-window of a child
    // window, the window itself otherwise.
    QWidget* outer();

    // An unloaded window lingers until deleted; clicks, menu choices and
    // ticks still on their way to it must not run its handlers any more.
    void stopInput();

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

signals:
    // The window was closed (by the user, say) and is going away.
    void closed();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A window that takes the focus itself hands it to its first control.
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Puts the window where its box says, its status bars along the bottom.
    void place();

    FormKind kind_;
    Border border_;
    bool opensMaximised_;
    bool centredOnScreen_;
    WindowFrame* frame_;  // a child of the window; nullptr for a child window
    FormGeometry geometry_;
    std::vector<Control*> controls_;  // owned by Qt through their parents
    QMdiArea* mdiArea_ = nullptr;
};

template <class T>
T& Form::control(const QString& name, int index) const
{
    auto* control = dynamic_cast<T*>(findControl(name, index));
    if (!control)
        throw std::logic_error("window " + Name().toStdString() + " has no control " +
                               name.toStdString() + "(" + std::to_string(index) + ")");
    return *control;
}

}  // namespace platform
