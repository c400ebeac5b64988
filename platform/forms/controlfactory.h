#pragma once
// Builds one control from its design values: the widget of its kind, its
// colours, font, picture, caption, place and visibility.

#include "platform/forms/formdef.h"

class QObject;
class QWidget;

namespace platform {

class Control;

// parent: the window or frame the control lies in; owner: what owns a
// control without a window of its own (a timer). Menus are not built here:
// they belong to their window's menu bar.
Control* createControl(const ControlDef& def, QWidget* parent, QObject* owner);

}  // namespace platform
