#include "platform/form.h"
#include "platform/clientarea.h"
#include "platform/palettes.h"

#include "platform/accessibility.h"
#include "platform/controlfactory.h"
#include "platform/dialogborder.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/pictures.h"
#include "platform/screen.h"
#include "platform/timer.h"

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
// it framed; a window not yet shown reckons with the same.
QMargins lastFrame;
// Until a window of ours has its own frame, the maximised frame window's
// (which lacks the side borders) is the nearest guess.
bool lastFrameIsOwn = false;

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
    setPalette(SharedPalette(palette(), {{QPalette::Window, def.back}}));
    if (def.font.face)
        setFont(DesignFont(QString::fromLatin1(def.font.face), def.font.size, def.font.bold));
    if (def.icon)
        setWindowIcon(QIcon(*LoadPicture(QString::fromLatin1(def.icon))));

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
            if (windowed(def.controls[i]) == raiseWindowed && controls_[i]->Widget())
                controls_[i]->Widget()->raise();

    // Keyboard order follows the tab indexes.
    std::vector<std::pair<int, QWidget*>> focusable;
    for (size_t i = 0; i < def.controls.size(); ++i)
        if (def.controls[i].type == ControlType::Button)
            focusable.emplace_back(def.controls[i].tab, controls_[i]->Widget());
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

    if (kind_ == FormKind::MdiChild && border_ == Border::FixedDialog)
        new DialogBorder(this);

    MarkAccessibleWindow(this, QString::fromUtf8(def.accessibleName ? def.accessibleName : ""));
    applyGeometry();
    if (def.centredOnScreen)
        Move((Screen::Width() - TwipsX(width())) / 2, (Screen::Height() - TwipsY(height())) / 2);
}

Control* Form::create(const ControlDef& def)
{
    if (def.type == ControlType::Menu)
        return createMenu(def);
    QWidget* parent = this;
    if (def.container)
        parent = FindControl(QString::fromLatin1(def.container), def.containerIndex)->Widget();
    return CreateControl(def, parent, this);
}

Control* Form::createMenu(const ControlDef& def)
{
    const QString name = QString::fromLatin1(def.name);
    auto* menu = new Menu(this, name, QString::fromUtf8(def.caption), def.index);
    if (!def.container)
        menus_.insert(name, menuBar()->addMenu(QString::fromUtf8(def.caption)));
    else if (def.container && menus_.contains(QString::fromLatin1(def.container)))
        menus_[QString::fromLatin1(def.container)]->addAction(menu->Action());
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
        if (control->Index() == index && control->Name() == name)
            return control;
    return nullptr;
}

double Form::TextWidth(const QString& text) const
{
    return TwipsX(QFontMetricsF(font()).horizontalAdvance(text));
}

void Form::StopInput()
{
    setEnabled(false);
    for (Control* control : controls_) {
        if (auto* timer = dynamic_cast<Timer*>(control))
            timer->setEnabled(false);
        else if (auto* menu = dynamic_cast<Menu*>(control))
            menu->Action()->setEnabled(false);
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
    if (kind_ != FormKind::TopLevel)
        return {};
    if (const QWindow* window = windowHandle(); window && isVisible() && !window->frameMargins().isNull())
        return window->frameMargins();
    return lastFrame;
}

double Form::Width() const
{
    const QMargins frame = frameMargins();
    return rect_.width + TwipsX(frame.left() + frame.right());
}

double Form::Height() const
{
    const QMargins frame = frameMargins();
    return rect_.height + TwipsY(frame.top() + frame.bottom());
}

void Form::setWidth(double twips)
{
    if (std::isfinite(twips)) {
        const QMargins frame = frameMargins();
        rect_.width = std::max(0.0, twips - TwipsX(frame.left() + frame.right()));
        applyGeometry();
    }
}

void Form::setHeight(double twips)
{
    if (std::isfinite(twips)) {
        const QMargins frame = frameMargins();
        rect_.height = std::max(0.0, twips - TwipsY(frame.top() + frame.bottom()));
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
    if (kind_ == FormKind::MdiFrame && (windowState() & Qt::WindowMaximized))
        return;
    const int width = PixelsX(rect_.width);
    const int height = PixelsY(rect_.height);
    const QPoint position(PixelsX(rect_.left), PixelsY(rect_.top));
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
        outer->setGeometry(QRect(position, QSize(width, height)));
    } else {
        // Never above or left of the screen's available area, so that the
        // title bar and its buttons stay within reach on a small screen.
        const QPoint first = Screen::AvailableTopLeft();
        const QPoint placed(std::max(position.x(), first.x()), std::max(position.y(), first.y()));
        if (placed.x() != position.x())
            rect_.left = TwipsX(placed.x());
        if (placed.y() != position.y())
            rect_.top = TwipsY(placed.y());
        move(placed);
    }
    dockStatusBars();
}

void Form::dockStatusBars()
{
    for (Control* control : controls_) {
        QWidget* widget = control->Widget();
        if (widget && widget->property("memorieDockBottom").toBool() && widget->parentWidget() == this)
            control->Move(0, TwipsY(height()) - control->Height(), TwipsX(width()), control->Height());
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    dockStatusBars();
}

bool Form::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize)
        takeFrame();
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated)
        askForTitleBarOnly();
    return handled;
}

// X11 window managers draw a title bar without buttons only when the Motif
// hints carry decorations, and Qt writes decorations for a customised title
// bar only when it has a close button. Asking the window system (not the
// widget, whose flags stay as designed) for the close function gives a
// title bar with no minimise or maximise button; openbox, for one, draws its
// close button whatever a window asks.
void Form::askForTitleBarOnly()
{
    constexpr Qt::WindowFlags buttons =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    QWindow* window = windowHandle();
    if (kind_ != FormKind::TopLevel || !window)
        return;
    const Qt::WindowFlags flags = window->flags();
    if ((flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowTitleHint) && !(flags & buttons))
        window->setFlags(flags | Qt::WindowCloseButtonHint);
}

// The window manager has framed the window once it reports the frame.
void Form::takeFrame()
{
    if (kind_ == FormKind::MdiChild || !isVisible() || !windowHandle() || windowHandle()->frameMargins().isNull())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (kind_ == FormKind::MdiFrame) {
        if (!lastFrameIsOwn)
            lastFrame = frame;
        return;
    }
    lastFrame = frame;
    lastFrameIsOwn = true;
}

void Form::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Forms::Instance().Closed(this);
}

}  // namespace platform
