#include "shell/frmSplash.h"

#include "platform/button.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "shell/centring.h"
#include "windows/shell_windows.h"

namespace shell {

using platform::Button;
using platform::Forms;

frmSplash::frmSplash() : Form(frmSplashDefinition())
{
    Get<Button>("cmdplus").setClickHandler([this] { cmdplus_Click(); });
    Get<Button>("cmdmin").setClickHandler([this] { cmdmin_Click(); });
    Get<Button>("Command2").setClickHandler([this] { Command2_Click(); });
    Get<Button>("Command1").setClickHandler([this] { Command1_Click(); });
}

void frmSplash::Form_Load()
{
    CentreInFrame(*this);
    Get<platform::Label>("lblhulp").setCaption(QStringLiteral("Enkele spelletjes memorie"));
}

void frmSplash::cmdplus_Click() { Forms::Instance().Show("frmmunten"); }
void frmSplash::cmdmin_Click() { Forms::Instance().Show("frmbiljet"); }
void frmSplash::Command2_Click() { Forms::Instance().Show("frmMemory"); }
void frmSplash::Command1_Click() { Forms::Instance().Show("frminfo"); }

}  // namespace shell
