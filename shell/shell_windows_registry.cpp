#include "shell/shell_windows_registry.h"

#include "platform/forms/forms.h"
#include "shell/MDIForm2.h"
#include "shell/frmSplash.h"
#include "shell/frminfo.h"
#include "shell/frmmecenaat1.h"
#include "windows/window_names.h"

// Registers a factory under each of the four shell window names; each call of a factory builds a
// new window with new.
void registerShellWindows()
{
    auto& forms = platform::Forms::instance();
    forms.registerForm(names::MDIForm2, [] { return new shell::MDIForm2; });
    forms.registerForm(names::frmmecenaat1, [] { return new shell::frmmecenaat1; });
    forms.registerForm(names::frmSplash, [] { return new shell::frmSplash; });
    forms.registerForm(names::frminfo, [] { return new shell::frminfo; });
}
