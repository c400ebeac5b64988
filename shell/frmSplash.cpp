#include "shell/frmSplash.h"

#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "platform/controls/label.h"
#include "shell/centring.h"
#include "windows/shell_windows.h"
#include "windows/window_names.h"

namespace shell {

using platform::Button;
using platform::Forms;

frmSplash::frmSplash() : Form(frmSplashDefinition()), lblhulp_(Get<platform::Label>("lblhulp"))
{
    Get<Button>("cmdplus").setClickHandler([this] { cmdplus_Click(); });
    Get<Button>("cmdmin").setClickHandler([this] { cmdmin_Click(); });
    Get<Button>("Command2").setClickHandler([this] { Command2_Click(); });
    Get<Button>("Command1").setClickHandler([this] { Command1_Click(); });
}

void frmSplash::Form_Load()
{
    centreInFrame(*this);
    lblhulp_.setCaption(QStringLiteral("Enkele spelletjes memorie"));
}

void frmSplash::cmdplus_Click() { Forms::Instance().Show(names::frmmunten); }
void frmSplash::cmdmin_Click() { Forms::Instance().Show(names::frmbiljet); }
void frmSplash::Command2_Click() { Forms::Instance().Show(names::frmMemory); }
void frmSplash::Command1_Click() { Forms::Instance().Show(names::frminfo); }

}  // namespace shell
