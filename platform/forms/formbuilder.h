#pragma once
// Builds a window from its definition: its caption, colours, font, icon and
// title-bar buttons, the client area of the multiple-document frame, and
// every control in definition order, stacked and in tab order as designed.

#include "platform/forms/formdef.h"

#include <vector>

class QMainWindow;
class QMdiArea;

namespace platform {

class Control;

struct FormContents {
    std::vector<Control*> controls;  // in definition order, owned by Qt through their parents
    QMdiArea* mdiArea = nullptr;     // the frame's client area; nullptr for other windows
};

FormContents buildForm(QMainWindow& window, const FormDef& definition);

}  // namespace platform
