#include "shell/MDIForm2.h"

#include "platform/forms.h"
#include "platform/menu.h"
#include "shell/centring.h"
#include "windows/shell_windows.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

using platform::Forms;

MDIForm2::MDIForm2() : Form(MDIForm2Definition())
{
    Get<platform::Menu>("aftrek2").setClickHandler([this] { aftrek2_Click(); });
    // Closed is gone: nothing of the frame keeps the program alive.
    setAttribute(Qt::WA_DeleteOnClose);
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

void MDIForm2::closeEvent(QCloseEvent* event)
{
    // The shell windows close with the frame, the info screen's countdown
    // with them; game windows are top-level and stay open.
    for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        if (auto* child = qobject_cast<Form*>(sub->widget()))
            Forms::Instance().Unload(child->Name());
    Form::closeEvent(event);
}

}  // namespace shell
