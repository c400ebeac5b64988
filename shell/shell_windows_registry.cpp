#include "shell/shell_windows_registry.h"

#include "platform/forms.h"
#include "shell/MDIForm2.h"
#include "shell/frmSplash.h"
#include "shell/frminfo.h"
#include "shell/frmmecenaat1.h"

void RegisterShellWindows()
{
    auto& forms = platform::Forms::Instance();
    forms.Register(QStringLiteral("MDIForm2"), [] { return new shell::MDIForm2; });
    forms.Register(QStringLiteral("frmmecenaat1"), [] { return new shell::frmmecenaat1; });
    forms.Register(QStringLiteral("frmSplash"), [] { return new shell::frmSplash; });
    forms.Register(QStringLiteral("frminfo"), [] { return new shell::frminfo; });
}
