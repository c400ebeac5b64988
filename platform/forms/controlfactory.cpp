// Builds one control from its design values.
#include "platform/forms/controlfactory.h"

#include "platform/controls/button.h"
#include "platform/controls/frame.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/pictures/pictures.h"
#include "platform/controls/progressbar.h"
#include "platform/controls/shape.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/timer.h"

#include <stdexcept>

namespace platform {
namespace {

// The text always sits at the top, and only the horizontal part varies. Left, and any value the
// switch does not name, falls through to AlignLeft | AlignTop.
Qt::Alignment alignment(Align align)
{
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

// The control of the def's kind is built first. The steps all kinds share (tag, font, tooltip,
// focus, geometry, visibility) then follow in a fixed order.
Control* createControl(const ControlDef& def, QWidget* parent, QObject* owner)
{
    const QString name = QString::fromLatin1(def.name);
    Control* control = nullptr;
    switch (def.type) {
    case ControlType::Label: {
        auto* label = new Label(parent, name, def.index);
        label->setColours(def.back, def.fore);
        label->setAlignment(alignment(def.align));
        // Word wrap is the inverse of autoSize: an auto-sized label keeps one line and grows to
        // its caption instead.
        label->setWordWrap(!def.autoSize);
        label->setBorder(def.border);
        control = label;
        break;
    }
    case ControlType::Button: {
        auto* button = new Button(parent, name, def.index);
        button->setGraphical(def.graphical);
        // Without a design back colour, the button keeps its default face.
        if (def.back)
            button->setFaceColour(*def.back);
        if (def.picture)
            button->setPicture(loadPicture(QString::fromLatin1(def.picture)));
        button->setText(QString::fromUtf8(def.caption));
        button->setEnabled(def.enabled);
        control = button;
        break;
    }
    case ControlType::Image: {
        auto* image = new Image(parent, name, def.index);
        image->setStretch(def.stretch);
        control = image;
        break;
    }
    case ControlType::Frame: {
        auto* frame = new Frame(parent, name, def.index);
        if (def.back)
            frame->setBackColour(*def.back);
        control = frame;
        break;
    }
    case ControlType::Shape: {
        auto* shape = new Shape(parent, name, def.index);
        if (def.back)
            shape->setFillColour(*def.back);
        control = shape;
        break;
    }
    case ControlType::Timer: {
        // A timer has no parent widget and is owned by owner instead. The later widget() checks
        // then pass it by.
        auto* timer = new Timer(owner, name, def.index);
        timer->setInterval(def.interval);
        timer->setEnabled(def.enabled);
        control = timer;
        break;
    }
    case ControlType::StatusBar: {
        auto* bar = new StatusBar(parent, name, def.index);
        std::vector<Panel> panels;
        for (const PanelDef& p : def.panels)
            panels.push_back({p.style, p.width, QString::fromUtf8(p.text), QString()});
        bar->setPanels(std::move(panels));
        control = bar;
        break;
    }
    case ControlType::ProgressBar: {
        auto* bar = new ProgressBar(parent, name, def.index);
        // The design limits are doubles and the int conversion truncates them, so 99.9 becomes 99.
        bar->setMinimum(int(def.min));
        bar->setMaximum(int(def.max));
        control = bar;
        break;
    }
    case ControlType::Menu:
        throw std::logic_error("menus belong to their window's menu bar");
    }

    control->Tag = QString::fromUtf8(def.tag);
    if (def.font.face)
        control->setDesignFont(QString::fromLatin1(def.font.face), def.font.size, def.font.bold);
    if (QWidget* widget = control->widget()) {
        if (def.tooltip)
            widget->setToolTip(QString::fromUtf8(def.tooltip));
        if (def.accessibleName)
            widget->setAccessibleName(QString::fromUtf8(def.accessibleName));
        // Only buttons keep a focus policy, and they are also the only controls the builder puts
        // in the tab order.
        if (def.type != ControlType::Button)
            widget->setFocusPolicy(Qt::NoFocus);
    }
    control->setTwipsGeometry(def.rect.left, def.rect.top, def.rect.width, def.rect.height);
    if (def.type == ControlType::Label) {
        auto* label = static_cast<Label*>(control);
        // The caption and auto size come after the design geometry, so that sizing to the caption
        // acts on the design box rather than being overwritten by it.
        label->setCaption(QString::fromUtf8(def.caption));
        label->setAutoSize(def.autoSize);
    }
    if (def.type == ControlType::Image && def.picture)
        static_cast<Image*>(control)->setPicture(loadPicture(QString::fromLatin1(def.picture)));
    if (QWidget* widget = control->widget()) {
        // Visibility comes last, once the control is fully set up.
        widget->setVisible(def.visible);
        if (def.dockBottom)
            widget->setProperty("memorieDockBottom", true);
    }
    return control;
}

}  // namespace platform
