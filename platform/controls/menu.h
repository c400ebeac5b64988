#pragma once
// A menu of the menu bar, or an item in one; a click on an item raises its
// click event.

#include "platform/controls/control.h"

#include <QAction>

namespace platform {

class Menu : public QObject, public Control {
    Q_OBJECT
public:
    Menu(QObject* parent, const QString& name, const QString& caption, int index = -1);
    QAction* Action() { return &action_; }
    QString Caption() const { return action_.text(); }

private:
    QAction action_;
};

}  // namespace platform
