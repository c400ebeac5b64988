#include "shell/MDIForm2.h"

#include "platform/forms.h"
#include "platform/menu.h"
#include "windows/shell_windows.h"

namespace shell {

using platform::Forms;

MDIForm2::MDIForm2() : Form(MDIForm2Definition())
{
    Get<platform::Menu>("aftrek2").setClickHandler([this] { aftrek2_Click(); });
}

void MDIForm2::MDIForm_Load() { Forms::Instance().Show("frmmecenaat1"); }

void MDIForm2::aftrek2_Click()
{
    Forms::Instance().Hide("frmmecenaat1");
    Forms::Instance().Show("frmSplash");
}

}  // namespace shell
