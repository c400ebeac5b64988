/*
 * Stretches each control marked with the memorieDockBottom property across the window's full width
 * at its bottom edge, keeping the control's own height.
 */
#include "platform/forms/statusbardock.h"

#include "platform/controls/control.h"
#include "platform/desktop/screen.h"

#include <QVariant>
#include <QWidget>

namespace platform {

void dockStatusBars(const QWidget& window, const std::vector<Control*>& controls)
{
    for (Control* control : controls) {
        QWidget* widget = control->widget();
        // Widgets nested deeper are skipped.
        if (widget && widget->property("memorieDockBottom").toBool() && widget->parentWidget() == &window)
            control->setTwipsGeometry(0, twipsY(window.height()) - control->Height(), twipsX(window.width()), control->Height());
    }
}

}  // namespace platform
