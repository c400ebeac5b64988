// A menu or menu item control.
#include "platform/controls/menu.h"

namespace platform {

Menu::Menu(QObject* parent, const QString& name, const QString& caption, int index)
    : QAction(caption, parent), Control(this, name, index)
{
    connect(this, &QAction::triggered, this, [this] { raiseClick(); });
}

}  // namespace platform
