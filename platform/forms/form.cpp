/*
 * A window built from its FormDef, which places itself through FormGeometry and hands keyboard
 * focus to its first control. The constructor builds the contents and then places the window. The
 * public size and position setters pass twips to FormGeometry and call place only when it accepts
 * the value. place applies the geometry and then re-docks the status bars, which resizeEvent also
 * does on every resize.
 */
#include "platform/forms/form.h"

#include "platform/controls/menu.h"
#include "platform/controls/timer.h"
#include "platform/desktop/screen.h"
#include "platform/desktop/windowframe.h"
#include "platform/forms/formbuilder.h"
#include "platform/forms/statusbardock.h"

#include <QCloseEvent>
#include <QPlatformSurfaceEvent>

namespace platform {

// Member order matters here: frame_ is made before geometry_, which takes it, and a child window
// gets no WindowFrame.
Form::Form(const FormDef& definition)
    : kind_(definition.kind),
      border_(definition.border),
      opensMaximised_(definition.maximised),
      centredOnScreen_(definition.centredOnScreen),
      frame_(kind_ == FormKind::MdiChild ? nullptr : new WindowFrame(*this)),
      geometry_(*this, kind_, border_, definition.rect, frame_)
{
    setObjectName(QString::fromLatin1(definition.name));
    Tag = QString::fromUtf8(definition.tag);
    FormContents contents = buildForm(*this, definition);
    controls_ = std::move(contents.controls);
    mdiArea_ = contents.mdiArea;
    // The first placement uses the design rectangle. When centring succeeds (it fails on a
    // non-finite screen or window size), the window is placed a second time at the centred
    // position.
    place();
    if (centredOnScreen_ && geometry_.centreOnScreen())
        place();
    if (frame_)
        connect(frame_, &WindowFrame::realFrameDiffers, this, [this](QSize growth) { geometry_.keepCentre(growth); });
}

Form::~Form() = default;

Control* Form::controlAt(int position) const
{
    // A negative or past-the-end position gives nullptr instead of throwing.
    if (position < 0 || position >= controlCount())
        return nullptr;
    return controls_[size_t(position)];
}

Control* Form::findControl(const QString& name, int index) const
{
    return platform::findControl(controls_, name, index);
}

double Form::textWidth(const QString& text) const
{
    return twipsX(QFontMetricsF(font()).horizontalAdvance(text));
}

void Form::stopInput()
{
    // Disabling the window stops mouse and key input. Timers and menus are found by dynamic_cast,
    // because Controls are no QObjects, and are switched off one by one.
    setEnabled(false);
    for (Control* control : controls_) {
        if (auto* timer = dynamic_cast<Timer*>(control))
            timer->setEnabled(false);
        else if (auto* menu = dynamic_cast<Menu*>(control))
            menu->setEnabled(false);
    }
}

QWidget* Form::outer() { return &geometry_.outer(); }

// Each single-coordinate setter keeps the other coordinate.
void Form::setLeft(double twips) { moveTo(twips, geometry_.top()); }
void Form::setTop(double twips) { moveTo(geometry_.left(), twips); }

void Form::setWidth(double twips)
{
    // A non-finite width makes setWidth return false, so the window is not re-placed.
    if (geometry_.setWidth(twips))
        place();
}

void Form::setHeight(double twips)
{
    if (geometry_.setHeight(twips))
        place();
}

void Form::moveTo(double left, double top)
{
    if (geometry_.moveTo(left, top))
        place();
}

void Form::place()
{
    geometry_.apply();
    dockStatusBars(*this, controls_);
}

namespace {

// The first control of the window's tab order that can take the focus now.
QWidget* firstControl(QWidget* window)
{
    // The loop walks the focus chain once around, stopping when it comes back to the window. It
    // skips widgets outside the window, widgets hidden relative to it, disabled widgets and
    // widgets without tab focus.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

}  // namespace

void Form::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    // After the focus change is over, not in the middle of it.
    QMetaObject::invokeMethod(this, [this] {
        // The focus is checked again because it may have moved on before the queued call runs.
        if (hasFocus())
            if (QWidget* first = firstControl(this))
                first->setFocus(Qt::TabFocusReason);
    }, Qt::QueuedConnection);
}

void Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    dockStatusBars(*this, controls_);
}

bool Form::event(QEvent* event)
{
    // With its native window, before it is on the screen, the manager can
    // tell the window's frame: a window centred when it was made stands
    // where that frame puts it.
    if (event->type() == QEvent::PlatformSurface && centredOnScreen_ && !isVisible() &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated &&
        geometry_.centreOnScreen())
        place();
    return QMainWindow::event(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // closed is emitted only when the close was accepted, not when a handler refused it.
    if (event->isAccepted())
        emit closed();
}

}  // namespace platform
