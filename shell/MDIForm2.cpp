#include "shell/MDIForm2.h"

#include "platform/forms.h"
#include "platform/menu.h"
#include "shell/centring.h"
#include "windows/shell_windows.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

using platform::Forms;

MDIForm2::MDIForm2() : Form(MDIForm2Definition())
{
    Get<platform::Menu>("aftrek2").setClickHandler([this] { aftrek2_Click(); });
    // The children are centred in the client area, which only gets its real
    // size once the frame is shown maximised; they follow every change.
    MdiArea()->viewport()->installEventFilter(this);
}

void MDIForm2::MDIForm_Load() { Forms::Instance().Show("frmmecenaat1"); }

void MDIForm2::aftrek2_Click()
{
    Forms::Instance().Hide("frmmecenaat1");
    Forms::Instance().Show("frmSplash");
}

bool MDIForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MdiArea()->viewport() && event->type() == QEvent::Resize) {
        for (QMdiSubWindow* sub : MdiArea()->subWindowList())
            if (auto* child = qobject_cast<Form*>(sub->widget()); child && sub->isVisible())
                CentreInFrame(*child);
    }
    return Form::eventFilter(watched, event);
}

}  // namespace shell
