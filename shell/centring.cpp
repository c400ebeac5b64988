#include "shell/centring.h"

#include "platform/form.h"
#include "platform/screen.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace shell {

void CentreInFrame(platform::Form& child)
{
    double areaWidth = platform::Screen::Width();
    double areaHeight = platform::Screen::Height();
    auto* sub = qobject_cast<QMdiSubWindow*>(child.Outer());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (area && area->isVisible() && !area->viewport()->size().isEmpty()) {
        areaWidth = platform::TwipsX(area->viewport()->width());
        areaHeight = platform::TwipsY(area->viewport()->height());
    }
    child.Move(std::max(0.0, (areaWidth - child.Width()) / 2),
               std::max(0.0, (areaHeight - child.Height()) / 2));
}

}  // namespace shell
