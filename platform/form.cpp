#include "platform/form.h"
#include "platform/palettes.h"

#include "platform/controlfactory.h"
#include "platform/dialogborder.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/pictures.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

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
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->setMenuBar(new QMenuBar(this));
        mdiArea_ = new QMdiArea(this);
        mdiArea_->setBackground(def.back);
        mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        layout->addWidget(mdiArea_);
    }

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
    auto* bar = layout() ? qobject_cast<QMenuBar*>(layout()->menuBar()) : nullptr;
    if (!def.container && bar)
        menus_.insert(name, bar->addMenu(QString::fromUtf8(def.caption)));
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

void Form::setWidth(double twips)
{
    if (std::isfinite(twips)) {
        rect_.width = std::max(0.0, twips);
        applyGeometry();
    }
}

void Form::setHeight(double twips)
{
    if (std::isfinite(twips)) {
        rect_.height = std::max(0.0, twips);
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
        const QWidget* menuBar = layout() ? layout()->menuBar() : nullptr;
        resize(width, height + (menuBar ? menuBar->sizeHint().height() : 0));
    } else if (border_ == Border::Sizable) {
        resize(width, height);
    } else {
        setFixedSize(width, height);
    }
    QWidget* outer = Outer();
    if (outer != this)
        outer->setGeometry(QRect(position, QSize(width, height)));
    else
        move(position);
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
    QWidget::resizeEvent(event);
    dockStatusBars();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Forms::Instance().WindowActivated(this);
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Forms::Instance().Closed(this);
}

}  // namespace platform
