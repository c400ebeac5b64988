// The info screen: the maker's credits in a pale yellow frame, a status bar
// along the bottom and the progress bar that the countdown moves into it.
// Controls are listed top of the stack first.
#include "windows/shell_windows.h"
#include "windows/window_names.h"

using namespace platform;

namespace {
// Shared by Frame1 and every credit label, so the labels show no box of their own against the
// frame.
const QColor kPaleYellow(255, 255, 192);
// The tooltip of both running-dog images.
const char* const kMakerSite = "www.lindeboom.example";

// Every credit line is a plain Arial label inside Frame1 on the pale yellow; only the name, text,
// place, point size and tab position differ.
ControlDef creditLine(const char* name, const char* text, TwipsRect rect, double points, int tab)
{
    return {.type = ControlType::Label, .name = name, .caption = text, .rect = rect,
            .back = kPaleYellow, .font = {"Arial", points, false}, .tab = tab,
            .container = "Frame1"};
}
}  // namespace

const FormDef& frminfoDefinition()
{
    // Built once and shared. ProgressBar1, first in the list, is top of the stack. Its bottom
    // edge, at 5280 + 255 = 5535, stops just above the status bar at 5550. Frame1 ends at 360 +
    // 4050 = 4410, and lblgeld starts 30 below it at 4440. The two dog images have no container,
    // so they sit on the form itself at lefts 120 and 8760. Timer1 is listed disabled at 75 ms, so
    // it ticks only once something enables it. The credit lines take tab positions 7 to 10.
    static const FormDef definition{
        .name = names::frminfo,
        .kind = FormKind::MdiChild,
        .back = QColor(111, 111, 111),
        .rect = {255, 1410, 10185, 5925},
        .border = Border::FixedDialog,
        .accessibleName = "Info",
        .controls = {
            {.type = ControlType::ProgressBar, .name = "ProgressBar1",
             .rect = {3240, 5280, 2775, 255}, .tab = 5, .accessibleName = "Voortgang",
             .min = 0, .max = 100},
            {.type = ControlType::StatusBar, .name = "StatusBar1", .rect = {0, 5550, 10185, 375},
             .font = {"MS Sans Serif", 9.75, false}, .tab = 4,
             .panels = {{PanelStyle::Text, 2000, ""},
                        {PanelStyle::Text, 3500, ""},
                        {PanelStyle::Date, 1200, ""},
                        {PanelStyle::Time, 1000, ""},
                        {PanelStyle::Text, 3000, "Gratis software"}},
             .dockBottom = true},
            {.type = ControlType::Frame, .name = "Frame1", .rect = {1560, 360, 7080, 4050},
             .back = kPaleYellow, .tab = 0},
            {.type = ControlType::Image, .name = "Image4", .picture = "RunningDog",
             .rect = {120, 4080, 480, 420}, .tooltip = kMakerSite},
            {.type = ControlType::Image, .name = "Image3", .picture = "RunningDog",
             .rect = {8760, 4080, 480, 420}, .tooltip = kMakerSite},
            {.type = ControlType::Label, .name = "lblgeld", .rect = {1560, 4440, 7080, 735},
             .back = QColor(0, 0, 128), .fore = QColor(255, 255, 255),
             .font = {"Arial", 14.25, false}, .tab = 6, .align = Align::Centre},

            {.type = ControlType::Timer, .name = "Timer1", .interval = 75, .enabled = false},
            creditLine("Lblwebinfo", "Geboren in 1946", {4680, 3480, 2295, 255}, 8.25, 10),
            creditLine("lbladres1", "Leerkracht basisonderwijs", {2640, 3240, 4335, 255}, 8.25, 9),
            creditLine("lblmail", "Diploma onderwijzer", {3840, 3720, 3135, 255}, 8.25, 8),
            creditLine("Lblidee", "De maker", {840, 3720, 1095, 255}, 9.75, 7),
            {.type = ControlType::Image, .name = "imgkobo", .picture = "AuthorPortrait",
             .rect = {240, 3480, 480, 480}, .container = "Frame1", .tooltip = "koboidee"},
            {.type = ControlType::Image, .name = "Imgzon", .picture = "SunBehindCloud",
             .rect = {0, 720, 2520, 2610}, .container = "Frame1"},
            {.type = ControlType::Label, .name = "lblmening", .caption = "software om te trainen",
             .rect = {3480, 2340, 3375, 360}, .back = kPaleYellow, .font = {"Arial", 15.75, true},
             .tab = 1, .container = "Frame1", .autoSize = true, .align = Align::Right},
            {.type = ControlType::Label, .name = "lblinstituut", .caption = "LINDEBOOM ",
             .rect = {2520, 1440, 4245, 660}, .back = kPaleYellow, .font = {"Arial", 27.75, true},
             .tab = 3, .container = "Frame1", .autoSize = true},
            {.type = ControlType::Label, .name = "lblmemo", .caption = "Voor jou gemaakt door ",
             .rect = {2355, 720, 3255, 330}, .back = kPaleYellow, .font = {"Arial", 14.25, true},
             .tab = 2, .container = "Frame1", .autoSize = true},
        },
    };
    return definition;
}
