// The game chooser: a white frame with four square picture buttons on a
// stretched backdrop picture. Controls are listed top of the stack first.
#include "windows/shell_windows.h"
#include "windows/window_names.h"

using namespace platform;

namespace {
// The bold font of the three captioned picture buttons; Command1, which has no caption, is given
// no font.
const FontDef kButtonFont{"MS Sans Serif", 13.5, true};
}

const FormDef& frmSplashDefinition()
{
    // Built once and shared. The four buttons are 975 square, with lefts 360, 1440, 2520 and 3600
    // in Frame1: 1080 apart, so 105 lies between neighbours. imgLogo comes last in the list and is
    // therefore lowest in the stack. It is stretched over 6975 x 3825 from (120, 120), which
    // leaves 225 of the 7320 x 4170 frame uncovered at the right and bottom. Tab order runs
    // Frame1, the red title, cmdplus, cmdmin, Command1, Command2, then lblhulp.
    static const FormDef definition{
        .name = names::frmSplash,
        .kind = FormKind::MdiChild,
        .back = QColor(0, 0, 192),
        .rect = {255, 1410, 8085, 4695},
        .border = Border::FixedDialog,
        .accessibleName = "Kies een spel",
        .controls = {
            {.type = ControlType::Frame, .name = "Frame1", .rect = {360, 240, 7320, 4170},
             .back = QColor(255, 255, 255), .font = {"MS Sans Serif", 13.5, false}, .tab = 0},

            {.type = ControlType::Button, .name = "Command2", .caption = "alles",
             .picture = "MoneyBag", .rect = {2520, 1560, 975, 975}, .font = kButtonFont,
             .tab = 5, .container = "Frame1", .graphical = true},
            {.type = ControlType::Button, .name = "Command1", .picture = "StopIcon",
             .rect = {3600, 1560, 975, 975}, .back = QColor(128, 0, 0),
             .tab = 4, .container = "Frame1", .graphical = true,
             .accessibleName = "Stop, programma afsluiten"},
            {.type = ControlType::Button, .name = "cmdmin", .caption = "biljet",
             .picture = "Note100EuroButton", .rect = {1440, 1560, 975, 975}, .font = kButtonFont,
             .tab = 3, .container = "Frame1", .graphical = true},
            {.type = ControlType::Button, .name = "cmdplus", .caption = "munt",
             .picture = "Coin10CentButton", .rect = {360, 1560, 975, 975}, .font = kButtonFont,
             .tab = 2, .container = "Frame1", .graphical = true},
            // Background in the system's title-bar text colour, white on a
            // standard desktop.
            {.type = ControlType::Label, .name = "lblhulp", .rect = {240, 3480, 4215, 495},
             .back = QColor(255, 255, 255), .font = {"MS Sans Serif", 13.5, false}, .tab = 6,
             .container = "Frame1"},
            {.type = ControlType::Label, .name = "lblProductName", .caption = "kies hier",
             .rect = {360, 480, 4095, 765}, .back = QColor(255, 0, 0), .fore = QColor(255, 255, 255),
             .font = {"Arial", 32.25, true}, .tab = 1, .container = "Frame1",
             .autoSize = true, .align = Align::Centre},
            {.type = ControlType::Image, .name = "imgLogo", .picture = "PresenterBoard",
             .rect = {120, 120, 6975, 3825}, .container = "Frame1", .stretch = true},
        },
    };
    return definition;
}
