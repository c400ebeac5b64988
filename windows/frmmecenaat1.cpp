// The welcome screen: one pale yellow frame, taller than the window, holding
// the start button and the maker's name. Controls are listed top of the stack
// first.
#include "windows/shell_windows.h"
#include "windows/window_names.h"

using namespace platform;

namespace {
// Colours shared by the frame, the start button, the navy bands and their white text.
const QColor kPaleYellow(255, 255, 192);
// The background of the three bands of white text along the bottom of the frame, at tops 4920,
// 5520 and 6120.
const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);
}  // namespace

const FormDef& frmmecenaat1Definition()
{
    // Built once and shared. Frame1 carries index 1, and every child names it together with
    // containerIndex 1. Image1 is a control array: indices 0 and 1 are emblems at lefts 120 and
    // 9480, and 2 and 3 are dogs at 10560 and 0. Shape3, last in the list and so lowest, spans
    // 1920 to 9375 across and 720 to 4935 down, enclosing the button's 3600 to 7455 by 1080 to
    // 4575. Two navy bands share its left edge of 1920 and its width of 7455.
    static const FormDef definition{
        .name = names::frmmecenaat1,
        .kind = FormKind::MdiChild,
        .back = QColor(112, 101, 109),
        .rect = {255, 1410, 11160, 6720},
        .icon = "AppIcon",
        .border = Border::FixedDialog,
        .accessibleName = "Welkom",
        .controls = {
            {.type = ControlType::Frame, .name = "Frame1", .index = 1,
             .rect = {0, 0, 11520, 19530}, .back = kPaleYellow, .tab = 0},

            {.type = ControlType::Button, .name = "cmdkombinnen",
             .caption = "Klik hier en start !", .picture = "CoatOfArms",
             .rect = {3600, 1080, 3855, 3495}, .back = kWhite,
             .font = {"MS Sans Serif", 18, true}, .tab = 5,
             .container = "Frame1", .containerIndex = 1, .graphical = true},
            {.type = ControlType::Image, .name = "Image1", .index = 1, .picture = "SchoolEmblem",
             .rect = {9480, 3960, 1635, 1710}, .container = "Frame1", .containerIndex = 1},
            {.type = ControlType::Image, .name = "Image1", .index = 0, .picture = "SchoolEmblem",
             .rect = {120, 3960, 1635, 1710}, .container = "Frame1", .containerIndex = 1},
            {.type = ControlType::Image, .name = "Image1", .index = 3, .picture = "RunningDog",
             .rect = {0, 5640, 480, 420}, .container = "Frame1", .containerIndex = 1},
            {.type = ControlType::Image, .name = "Image1", .index = 2, .picture = "RunningDog",
             .rect = {10560, 5640, 480, 420}, .container = "Frame1", .containerIndex = 1},
            {.type = ControlType::Label, .name = "lblpartner2", .caption = "Lindeboom ",
             .rect = {1920, 4920, 7455, 615}, .back = kNavy, .fore = kWhite,
             .font = {"MS Sans Serif", 24, false}, .tab = 4,
             .container = "Frame1", .containerIndex = 1, .align = Align::Centre},
            {.type = ControlType::Label, .name = "Label5",
             .caption = "Ontwikkeld aan de Sint-Olmenschool Bremdorp 1999 - 2006",
             .rect = {0, 6120, 11415, 375}, .back = kNavy, .fore = kWhite,
             .font = {"MS Sans Serif", 13.5, false}, .tab = 3,
             .container = "Frame1", .containerIndex = 1, .align = Align::Centre},
            {.type = ControlType::Label, .name = "Label11",
             .caption = "Educatieve software voor de  basisschool.",
             .rect = {1320, 360, 8415, 255}, .back = kPaleYellow,
             .font = {"Arial", 11.25, true}, .tab = 2,
             .container = "Frame1", .containerIndex = 1, .align = Align::Centre},
            {.type = ControlType::Label, .name = "Label4", .caption = "Gratis te verspreiden software",
             .rect = {1920, 5520, 7455, 495}, .back = kNavy, .fore = kWhite,
             .font = {"MS Sans Serif", 13.5, false}, .tab = 1,
             .container = "Frame1", .containerIndex = 1, .align = Align::Centre},
            // The backdrop of the start button.
            {.type = ControlType::Shape, .name = "Shape3",
             .rect = {1920, 720, 7455, 4215}, .back = QColor(255, 255, 128),
             .container = "Frame1", .containerIndex = 1},
        },
    };
    return definition;
}
