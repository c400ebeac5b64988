#pragma once
// A menu of the menu bar, or an item in one: the item's own action, whose
// triggering raises its click event.

#include "platform/controls/control.h"

#include <QAction>

namespace platform {

class Menu : public QAction, public Control {
    Q_OBJECT
public:
    Menu(QObject* parent, const QString& name, const QString& caption, int index = -1);
};

}  // namespace platform
