#include "platform/forms/form.h"
#include "platform/forms/clientarea.h"
#include "platform/controls/palettes.h"

#include "platform/accessibility/accessibility.h"
#include "platform/controls/controlfactory.h"
#include "platform/forms/dialogborder.h"
#include "platform/text/fonts.h"
#include "platform/forms/forms.h"
#include "platform/controls/menu.h"
#include "platform/pictures/pictures.h"
#include "platform/desktop/screen.h"
#include "platform/controls/timer.h"
#include "platform/desktop/windowmanager.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The frame the window manager gave the last top-level window of ours that
// it showed in its normal state: the nearest guess when the manager does not
// say what frame a window will get.
QMargins lastNormalFrame;

// Buttons, frames and the common controls lie above labels, pictures and
// shapes of the same container.
bool windowed(const ControlDef& def)
{
    return def.type == ControlType::Button || def.type == ControlType::Frame ||
           def.type == ControlType::StatusBar || def.type == ControlType::ProgressBar;
}

}  // namespace

Form::Form(const FormDef& definition)
    : name_(QString::fromLatin1(definition.name)),
      kind_(definition.kind),
      border_(definition.border),
      opensMaximised_(definition.maximised),
      rect_(definition.rect)
{
    setObjectName(name_);
    Tag = QString::fromUtf8(definition.tag);
    build(definition);
}

Form::~Form() = default;

void Form::build(const FormDef& def)
{
    setWindowTitle(QString::fromUtf8(def.caption));
    setAutoFillBackground(true);
    setPalette(sharedPalette(palette(), {{QPalette::Window, def.back}}));
    if (def.font.face)
        setFont(designFont(QString::fromLatin1(def.font.face), def.font.size, def.font.bold));
    if (def.icon)
        setWindowIcon(QIcon(*loadPicture(QString::fromLatin1(def.icon))));

    if (kind_ == FormKind::TopLevel) {
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (def.controlBox)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (def.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (def.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        setWindowFlags(flags);
    }
    if (kind_ == FormKind::MdiFrame) {
        mdiArea_ = new ClientArea(this);
        mdiArea_->setBackground(def.back);
        mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setCentralWidget(mdiArea_);
    }

    // A window without a menu bar or central widget places its controls
    // itself: QMainWindow's layout would only be redone on every caption change.
    const bool hasMenuBar = std::any_of(def.controls.begin(), def.controls.end(), [](const ControlDef& c) {
        return c.type == ControlType::Menu && !c.container;
    });
    if (!mdiArea_ && !hasMenuBar)
        layout()->setEnabled(false);

    for (const ControlDef& control : def.controls)
        controls_.push_back(create(control));

    // Stacking: within a container the earlier-listed control lies on top,
    // and windowed controls lie above the rest.
    for (bool raiseWindowed : {false, true})
        for (size_t i = def.controls.size(); i-- > 0;)
            if (windowed(def.controls[i]) == raiseWindowed && controls_[i]->widget())
                controls_[i]->widget()->raise();

    // Keyboard order follows the tab indexes.
    std::vector<std::pair<int, QWidget*>> focusable;
    for (size_t i = 0; i < def.controls.size(); ++i)
        if (def.controls[i].type == ControlType::Button)
            focusable.emplace_back(def.controls[i].tab, controls_[i]->widget());
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt ignores a link whose first widget ends the focus chain; a focusable
    // stand-in at the end keeps every link, and goes when the chain is set.
    {
        QWidget chainEnd(this);
        chainEnd.setFocusPolicy(Qt::TabFocus);
        for (size_t i = 1; i < focusable.size(); ++i)
            setTabOrder(focusable[i - 1].second, focusable[i].second);
    }

    markAccessibleWindow(this, QString::fromUtf8(def.accessibleName ? def.accessibleName : ""));
    applyGeometry();
    centredOnScreen_ = def.centredOnScreen;
    if (centredOnScreen_)
        centreOnScreen();
}

// Centred by the outer box, frame and menu bar included.
void Form::centreOnScreen() { Move((Screen::Width() - Width()) / 2, (Screen::Height() - Height()) / 2); }

Control* Form::create(const ControlDef& def)
{
    if (def.type == ControlType::Menu)
        return createMenu(def);
    QWidget* parent = this;
    if (def.container)
        parent = FindControl(QString::fromLatin1(def.container), def.containerIndex)->widget();
    return createControl(def, parent, this);
}

Control* Form::createMenu(const ControlDef& def)
{
    const QString name = QString::fromLatin1(def.name);
    auto* menu = new Menu(this, name, QString::fromUtf8(def.caption), def.index);
    if (!def.container)
        menus_.insert(name, menuBar()->addMenu(QString::fromUtf8(def.caption)));
    else if (def.container && menus_.contains(QString::fromLatin1(def.container)))
        menus_[QString::fromLatin1(def.container)]->addAction(menu);
    menu->Tag = QString::fromUtf8(def.tag);
    return menu;
}

Control* Form::ControlAt(int position) const
{
    if (position < 0 || position >= ControlCount())
        return nullptr;
    return controls_[size_t(position)];
}

Control* Form::FindControl(const QString& name, int index) const
{
    for (Control* control : controls_)
        if (control->Index() == index && control->object()->objectName() == name)
            return control;
    return nullptr;
}

double Form::TextWidth(const QString& text) const
{
    return twipsX(QFontMetricsF(font()).horizontalAdvance(text));
}

void Form::StopInput()
{
    setEnabled(false);
    for (Control* control : controls_) {
        if (auto* timer = dynamic_cast<Timer*>(control))
            timer->setEnabled(false);
        else if (auto* menu = dynamic_cast<Menu*>(control))
            menu->setEnabled(false);
    }
}

QWidget* Form::Outer()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

// A value that is no number leaves the window where it is.
void Form::setLeft(double twips) { Move(twips, rect_.top); }
void Form::setTop(double twips) { Move(rect_.left, twips); }

QMargins Form::frameMargins() const
{
    if (kind_ == FormKind::MdiChild)
        return {};
    if (const QWindow* window = windowHandle(); window && isVisible() && !window->frameMargins().isNull())
        return window->frameMargins();
    // The manager answers for a native window only.
    if (!frameAsked_ && windowHandle() && windowHandle()->handle()) {
        expectedFrame_ = frameExtents(*windowHandle());
        frameAsked_ = true;
    }
    return expectedFrame_.value_or(lastNormalFrame);
}

QMargins Form::outerMargins() const
{
    if (kind_ == FormKind::MdiChild)
        return HasDialogBorder() ? DialogBorder::Margins() : QMargins();
    QMargins margins = frameMargins();
    if (kind_ == FormKind::MdiFrame)
        if (const QWidget* bar = menuWidget())
            margins.setTop(margins.top() + bar->sizeHint().height());
    return margins;
}

double Form::Width() const
{
    const QMargins outer = outerMargins();
    return rect_.width + twipsX(outer.left() + outer.right());
}

double Form::Height() const
{
    const QMargins outer = outerMargins();
    return rect_.height + twipsY(outer.top() + outer.bottom());
}

void Form::setWidth(double twips)
{
    if (std::isfinite(twips)) {
        const QMargins outer = outerMargins();
        rect_.width = std::max(0.0, twips - twipsX(outer.left() + outer.right()));
        applyGeometry();
    }
}

void Form::setHeight(double twips)
{
    if (std::isfinite(twips)) {
        const QMargins outer = outerMargins();
        rect_.height = std::max(0.0, twips - twipsY(outer.top() + outer.bottom()));
        applyGeometry();
    }
}

void Form::Move(double left, double top)
{
    if (!std::isfinite(left) || !std::isfinite(top))
        return;
    rect_.left = left;
    rect_.top = top;
    applyGeometry();
}

void Form::applyGeometry()
{
    // Maximised, the frame keeps the size the manager gave it (a new
    // geometry would also end the maximised state); its restored geometry
    // was settled before it was shown.
    if (kind_ == FormKind::MdiFrame && (windowState() & Qt::WindowMaximized))
        return;
    const int width = pixelsX(rect_.width);
    const int height = pixelsY(rect_.height);
    const QPoint position(pixelsX(rect_.left), pixelsY(rect_.top));
    if (kind_ == FormKind::MdiFrame) {
        // The client area is what lies below the menu bar.
        const QWidget* bar = menuWidget();
        resize(width, height + (bar ? bar->sizeHint().height() : 0));
    } else if (border_ == Border::Sizable) {
        resize(width, height);
    } else {
        setFixedSize(width, height);
    }
    QWidget* outer = Outer();
    if (outer != this) {
        const QMargins edge = outerMargins();
        outer->setGeometry(QRect(position, QSize(width, height).grownBy(edge)));
    } else {
        // Never above or left of the screen's available area, so that the
        // title bar and its buttons stay within reach on a small screen.
        const QPoint first = Screen::availableTopLeft();
        const QPoint placed(std::max(position.x(), first.x()), std::max(position.y(), first.y()));
        if (placed.x() != position.x())
            rect_.left = twipsX(placed.x());
        if (placed.y() != position.y())
            rect_.top = twipsY(placed.y());
        if (!testAttribute(Qt::WA_Mapped))
            assumedFrame_ = frameMargins();
        if (testAttribute(Qt::WA_WState_Created) && !testAttribute(Qt::WA_Mapped)) {
            // Qt knows no frame for a native window not yet on the screen and
            // would put the client area where the frame belongs: the client
            // area goes inside the frame the manager announced instead.
            setGeometry(QRect(placed + QPoint(assumedFrame_->left(), assumedFrame_->top()), size()));
        } else {
            move(placed);
        }
    }
    dockStatusBars();
}

void Form::dockStatusBars()
{
    for (Control* control : controls_) {
        QWidget* widget = control->widget();
        if (widget && widget->property("memorieDockBottom").toBool() && widget->parentWidget() == this)
            control->setTwipsGeometry(0, twipsY(height()) - control->Height(), twipsX(width()), control->Height());
    }
}

namespace {

// The first control of the window's tab order that can take the focus now.
QWidget* firstControl(QWidget* window)
{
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
        if (hasFocus())
            if (QWidget* first = firstControl(this))
                first->setFocus(Qt::TabFocusReason);
    }, Qt::QueuedConnection);
}

void Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    dockStatusBars();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::PlatformSurface) {
        const auto surface = static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType();
        if (surface == QPlatformSurfaceEvent::SurfaceCreated && wantsTitleBarOnly())
            askForTitleBarOnly(*windowHandle());
        // With its native window, before it is on the screen, the manager
        // can tell the window's frame: a window centred when it was made
        // stands where that frame puts it.
        if (surface == QPlatformSurfaceEvent::SurfaceCreated && centredOnScreen_ && !isVisible())
            centreOnScreen();
        if (surface == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed && windowHandle()) {
            forgetWindow(*windowHandle());
            frameAsked_ = false;
        }
    }
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        takeFrame();
        keepCentreInRealFrame();
    }
    return handled;
}

// A window designed with a title bar and no buttons: the window manager is
// asked for a title bar and border, and for no function but moving it,
// which is what takes the close button away on most managers. Qt's own
// hints for these flags carry no decorations, and several managers then
// draw their whole set of buttons.
bool Form::wantsTitleBarOnly() const
{
    constexpr Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    const Qt::WindowFlags flags = windowFlags();
    return kind_ == FormKind::TopLevel && (flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowTitleHint) &&
           !(flags & buttons);
}

// A window placed before the manager framed it reckoned with the frame the
// manager announced, or, where it announces none, with the last one seen.
// Should the real frame differ, the outer box grows or shrinks about its
// centre, since every top-level window here is placed by its centre.
void Form::keepCentreInRealFrame()
{
    if (kind_ == FormKind::MdiChild || !assumedFrame_ || !isVisible() || !windowHandle() ||
        windowHandle()->frameMargins().isNull() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QMargins real = windowHandle()->frameMargins();
    const QMargins assumed = *assumedFrame_;
    assumedFrame_.reset();
    if (real == assumed)
        return;
    const int wider = real.left() + real.right() - assumed.left() - assumed.right();
    const int taller = real.top() + real.bottom() - assumed.top() - assumed.bottom();
    // Only moved: the child may have resized the main window meanwhile.
    rect_.left -= twipsX(wider) / 2;
    rect_.top -= twipsY(taller) / 2;
    move(pixelsX(rect_.left), pixelsY(rect_.top));
}

// A window framed in its normal state tells the frame the next window will
// most likely get, should the manager not say.
void Form::takeFrame()
{
    if (kind_ == FormKind::MdiChild || !isVisible() || !windowHandle() || windowHandle()->frameMargins().isNull() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    lastNormalFrame = windowHandle()->frameMargins();
}

void Form::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Forms::Instance().Closed(this);
}

}  // namespace platform
