// A menu or menu item control.
#include "platform/controls/menu.h"

namespace platform {

Menu::Menu(QObject* parent, const QString& name, const QString& caption, int index)
    : QObject(parent), Control(name, index), action_(caption)
{
    connect(&action_, &QAction::triggered, this, [this] { Click(); });
}

}  // namespace platform
