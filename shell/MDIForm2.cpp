/*
 * The main frame: loading it shows the welcome window, and its menu item aftrek2 hides that window
 * and shows the game chooser.
 */
#include "shell/MDIForm2.h"

#include "platform/forms/forms.h"
#include "platform/controls/menu.h"
#include "windows/shell_windows.h"
#include "windows/window_names.h"

namespace shell {

using platform::Forms;

MDIForm2::MDIForm2() : Form(MDIForm2Definition())
{
    control<platform::Menu>("aftrek2").setClickHandler([this] { aftrek2_Click(); });
}

void MDIForm2::MDIForm_Load() { Forms::instance().Show(names::frmmecenaat1); }

void MDIForm2::aftrek2_Click()
{
    Forms::instance().hide(names::frmmecenaat1);
    Forms::instance().Show(names::frmSplash);
}

}  // namespace shell
