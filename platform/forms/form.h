#pragma once
// A window built from its definition. It owns its controls, reaches them by
// name (and array index) or by position, and keeps its own position and size
// in twips exactly as written. Subclasses add the event handlers.
// Every window is a QMainWindow, since any window may carry a menu bar; the
// multiple-document frame also has its QMdiArea as the central widget.

#include "platform/controls/control.h"
#include "platform/forms/formdef.h"

#include <QMap>
#include <QMargins>
#include <QMainWindow>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QMdiArea;
class QMenu;

namespace platform {

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(const FormDef& definition);
    ~Form() override;

    const QString& Name() const { return name_; }
    FormKind Kind() const { return kind_; }
    bool OpensMaximised() const { return opensMaximised_; }
    // A child window drawn with the raised edge of a fixed dialog.
    bool HasDialogBorder() const { return kind_ == FormKind::MdiChild && border_ == Border::FixedDialog; }
    QString Tag;

    // Position and size of the window's outer box, in twips: for a
    // top-level window the box includes the window manager's frame (and the
    // menu bar), for a child window its dialog border; a child window's box
    // lies in the frame's client area.
    double Left() const { return rect_.left; }
    double Top() const { return rect_.top; }
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top);

    // The controls in definition order.
    int ControlCount() const { return int(controls_.size()); }
    Control* ControlAt(int position) const;
    Control* FindControl(const QString& name, int index = -1) const;
    template <class T>
    T& Get(const QString& name, int index = -1) const;

    // Width of a text in the window's own font, in twips.
    double TextWidth(const QString& text) const;

    // The client area of a multiple-document frame; nullptr for other windows.
    QMdiArea* MdiArea() const { return mdiArea_; }

    // The widget that is placed on the screen: the sub-window of a child
    // window, the window itself otherwise.
    QWidget* Outer();

    // An unloaded window lingers until deleted; clicks, menu choices and
    // ticks still on their way to it must not run its handlers any more.
    void StopInput();

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A window that takes the focus itself hands it to its first control.
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build(const FormDef& definition);
    Control* create(const ControlDef& def);
    Control* createMenu(const ControlDef& def);
    void applyGeometry();
    void centreOnScreen();
    // What lies around the client area within the outer box: the window
    // manager's frame and the menu bar, or a child window's dialog border.
    QMargins outerMargins() const;
    // The window manager's frame: this window's own once it is framed, else
    // the frame the manager says it will draw.
    QMargins frameMargins() const;
    bool wantsTitleBarOnly() const;
    void takeFrame();
    void keepCentreInRealFrame();
    void dockStatusBars();

    QString name_;
    FormKind kind_;
    Border border_;
    bool opensMaximised_;
    TwipsRect rect_;  // left, top of the outer box; width, height of the client area
    std::vector<Control*> controls_;  // owned by Qt through their parents
    QMap<QString, QMenu*> menus_;
    QMdiArea* mdiArea_ = nullptr;
    bool centredOnScreen_ = false;
    // The manager's answer before the window is shown, asked once.
    mutable std::optional<QMargins> expectedFrame_;
    mutable bool frameAsked_ = false;
    // The frame the window was last placed with before it was on the screen.
    std::optional<QMargins> assumedFrame_;
};

template <class T>
T& Form::Get(const QString& name, int index) const
{
    auto* control = dynamic_cast<T*>(FindControl(name, index));
    if (!control)
        throw std::logic_error("window " + name_.toStdString() + " has no control " +
                               name.toStdString() + "(" + std::to_string(index) + ")");
    return *control;
}

}  // namespace platform
