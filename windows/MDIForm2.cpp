// The main window: a multiple-document frame with one menu.
#include "windows/shell_windows.h"
#include "windows/window_names.h"

using namespace platform;

const FormDef& MDIForm2Definition()
{
    // Built once on first call and shared by reference. The menu aftrek holds aftrek2 through its
    // container name, and the ampersand in "&Basis" marks its mnemonic letter.
    static const FormDef definition{
        .name = names::MDIForm2,
        .caption = " Alle kinderen moeten alle kansen krijgen.",
        .kind = FormKind::MdiFrame,
        .back = QColor(234, 226, 138),
        .rect = {165, 450, 9930, 6825},
        .icon = "AppIcon",
        .border = Border::Sizable,
        .controlBox = true,
        .minButton = true,
        .maxButton = true,
        .maximised = true,
        .centredOnScreen = true,
        .controls = {
            {.type = ControlType::Menu, .name = "aftrek", .caption = "OPENEN "},
            {.type = ControlType::Menu, .name = "aftrek2", .caption = "&Basis", .container = "aftrek"},
        },
    };
    return definition;
}
