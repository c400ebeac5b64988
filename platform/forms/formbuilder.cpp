#include "platform/forms/formbuilder.h"

#include "platform/accessibility/accessibility.h"
#include "platform/controls/control.h"
#include "platform/forms/controlfactory.h"
#include "platform/controls/menu.h"
#include "platform/controls/palettes.h"
#include "platform/forms/clientarea.h"
#include "platform/pictures/pictures.h"
#include "platform/text/fonts.h"

#include <QLayout>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace platform {
namespace {

// Buttons, frames and the common controls lie above labels, pictures and
// shapes of the same container.
bool windowed(const ControlDef& def)
{
    return def.type == ControlType::Button || def.type == ControlType::Frame ||
           def.type == ControlType::StatusBar || def.type == ControlType::ProgressBar;
}

void setLook(QMainWindow& window, const FormDef& def)
{
    window.setWindowTitle(QString::fromUtf8(def.caption));
    window.setAutoFillBackground(true);
    window.setPalette(sharedPalette(window.palette(), {{QPalette::Window, def.back}}));
    if (def.font.face)
        window.setFont(designFont(QString::fromLatin1(def.font.face), def.font.size, def.font.bold));
    if (def.icon)
        window.setWindowIcon(QIcon(*loadPicture(QString::fromLatin1(def.icon))));

    if (def.kind == FormKind::TopLevel) {
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (def.controlBox)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (def.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (def.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        window.setWindowFlags(flags);
    }
}

// A menu of the menu bar, or an item of such a menu.
Control* createMenu(QMainWindow& window, QMap<QString, QMenu*>& menus, const ControlDef& def)
{
    const QString name = QString::fromLatin1(def.name);
    auto* menu = new Menu(&window, name, QString::fromUtf8(def.caption), def.index);
    if (!def.container)
        menus.insert(name, window.menuBar()->addMenu(QString::fromUtf8(def.caption)));
    else if (menus.contains(QString::fromLatin1(def.container)))
        menus[QString::fromLatin1(def.container)]->addAction(menu);
    menu->Tag = QString::fromUtf8(def.tag);
    return menu;
}

void setTabOrder(QMainWindow& window, const FormDef& def, const std::vector<Control*>& controls)
{
    // Keyboard order follows the tab indexes.
    std::vector<std::pair<int, QWidget*>> focusable;
    for (size_t i = 0; i < def.controls.size(); ++i)
        if (def.controls[i].type == ControlType::Button)
            focusable.emplace_back(def.controls[i].tab, controls[i]->widget());
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt ignores a link whose first widget ends the focus chain; a focusable
    // stand-in at the end keeps every link, and goes when the chain is set.
    QWidget chainEnd(&window);
    chainEnd.setFocusPolicy(Qt::TabFocus);
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
}

}  // namespace

FormContents buildForm(QMainWindow& window, const FormDef& def)
{
    FormContents contents;
    setLook(window, def);
    if (def.kind == FormKind::MdiFrame) {
        contents.mdiArea = new ClientArea(&window);
        contents.mdiArea->setBackground(def.back);
        contents.mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        contents.mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        window.setCentralWidget(contents.mdiArea);
    }

    // A window without a menu bar or central widget places its controls
    // itself: QMainWindow's layout would only be redone on every caption change.
    const bool hasMenuBar = std::any_of(def.controls.begin(), def.controls.end(), [](const ControlDef& c) {
        return c.type == ControlType::Menu && !c.container;
    });
    if (!contents.mdiArea && !hasMenuBar)
        window.layout()->setEnabled(false);

    QMap<QString, QMenu*> menus;
    std::vector<Control*>& controls = contents.controls;
    for (const ControlDef& control : def.controls) {
        if (control.type == ControlType::Menu) {
            controls.push_back(createMenu(window, menus, control));
            continue;
        }
        QWidget* parent = &window;
        if (control.container)
            parent = findControl(controls, QString::fromLatin1(control.container), control.containerIndex)->widget();
        controls.push_back(createControl(control, parent, &window));
    }

    // Stacking: within a container the earlier-listed control lies on top,
    // and windowed controls lie above the rest.
    for (bool raiseWindowed : {false, true})
        for (size_t i = def.controls.size(); i-- > 0;)
            if (windowed(def.controls[i]) == raiseWindowed && controls[i]->widget())
                controls[i]->widget()->raise();

    setTabOrder(window, def, controls);
    markAccessibleWindow(&window, QString::fromUtf8(def.accessibleName ? def.accessibleName : ""));
    return contents;
}

}  // namespace platform
