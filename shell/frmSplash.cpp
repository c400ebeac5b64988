/*
 * The game chooser: each of its four buttons shows a window by name while the chooser stays shown.
 * Loading centres it and sets the help line's caption.
 */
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

// lblhulp_ is bound here once, so Form_Load can set its caption without looking the control up
// again.
frmSplash::frmSplash() : Form(frmSplashDefinition()), lblhulp_(control<platform::Label>("lblhulp"))
{
    control<Button>("cmdplus").setClickHandler([this] { cmdplus_Click(); });
    control<Button>("cmdmin").setClickHandler([this] { cmdmin_Click(); });
    control<Button>("Command2").setClickHandler([this] { Command2_Click(); });
    control<Button>("Command1").setClickHandler([this] { Command1_Click(); });
}

void frmSplash::Form_Load()
{
    centreInFrame(*this);
    lblhulp_.setCaption(QStringLiteral("Enkele spelletjes memorie"));
}

void frmSplash::cmdplus_Click() { Forms::instance().Show(names::frmmunten); }
void frmSplash::cmdmin_Click() { Forms::instance().Show(names::frmbiljet); }
void frmSplash::Command2_Click() { Forms::instance().Show(names::frmMemory); }
// The info screen opened here counts down and then ends the program.
void frmSplash::Command1_Click() { Forms::instance().Show(names::frminfo); }

}  // namespace shell
