/*
 * The welcome window: it centres itself on loading and on every activation, and its button hides
 * it and shows the game chooser.
 */
#include "shell/frmmecenaat1.h"

#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "shell/centring.h"
#include "windows/shell_windows.h"
#include "windows/window_names.h"

namespace shell {

using platform::Forms;

frmmecenaat1::frmmecenaat1() : Form(frmmecenaat1Definition())
{
    control<platform::Button>("cmdkombinnen").setClickHandler([this] { cmdkombinnen_Click(); });
}

void frmmecenaat1::Form_Load() { centreInFrame(*this); }

void frmmecenaat1::Form_Activate() { centreInFrame(*this); }

// The same two steps as the menu item "&Basis".
void frmmecenaat1::cmdkombinnen_Click()
{
    // Hidden first, so that of the two only the chooser is left shown.
    Forms::instance().hide(Name());
    Forms::instance().Show(names::frmSplash);
}

}  // namespace shell
