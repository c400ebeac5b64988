#include "shell/shell_windows_registry.h"

#include "platform/forms/forms.h"
#include "shell/MDIForm2.h"
#include "shell/frmSplash.h"
#include "shell/frminfo.h"
#include "shell/frmmecenaat1.h"
#include "windows/window_names.h"

void registerShellWindows()
{
    auto& forms = platform::Forms::Instance();
    forms.Register(names::MDIForm2, [] { return new shell::MDIForm2; });
    forms.Register(names::frmmecenaat1, [] { return new shell::frmmecenaat1; });
    forms.Register(names::frmSplash, [] { return new shell::frmSplash; });
    forms.Register(names::frminfo, [] { return new shell::frminfo; });
}
