#pragma once
// Window definitions as data: every design value of a window and its
// controls. The windows/ folder holds one definition per window; buildForm
// builds a live window's contents from it.

#include "platform/controls/control.h"
#include "platform/controls/statusbar.h"

#include <QColor>

#include <optional>
#include <vector>

namespace platform {

enum class ControlType { Label, Button, Image, Frame, Shape, Timer, StatusBar, ProgressBar, Menu };
enum class Align { Left, Centre, Right };

struct FontDef {
    const char* face = nullptr;  // nullptr: the platform's default font
    double size = 0;             // points, fractions as designed (8.25, 9.75, 13.5)
    bool bold = false;
};

struct PanelDef {
    PanelStyle style = PanelStyle::Text;
    double width = 0;  // twips
    const char* text = "";
};

struct ControlDef {
    ControlType type;
    const char* name;
    int index = -1;                  // element of a control array, -1 for none
    const char* caption = "";
    const char* picture = nullptr;   // picture name
    TwipsRect rect{};                // twips, in the container's client area
    std::optional<QColor> back{};    // back colour, button face or shape fill
    std::optional<QColor> fore{};    // text colour
    FontDef font{};
    int tab = -1;                    // tab index of focusable controls
    const char* container = nullptr; // frame the control lies in; for a menu item, its menu
    int containerIndex = -1;
    bool visible = true;
    bool stretch = false;            // images: stretch the picture to the control
    bool autoSize = false;           // labels: size to the caption
    Align align = Align::Left;
    bool border = false;             // labels: single-line border
    bool graphical = false;          // buttons: picture style
    const char* tooltip = nullptr;
    const char* accessibleName = nullptr;  // what a screen reader calls a control without a caption
    int interval = 0;                // timers, milliseconds
    bool enabled = true;
    std::vector<PanelDef> panels{};  // status bars
    bool dockBottom = false;         // status bars: along the bottom edge, full width
    double min = 0;                  // progress bars
    double max = 100;
    const char* tag = "";
};

enum class FormKind { TopLevel, MdiChild, MdiFrame };
enum class Border { None, FixedSingle, FixedDialog, Sizable };

struct FormDef {
    const char* name;
    const char* caption = "";
    FormKind kind = FormKind::TopLevel;
    QColor back = QColor(240, 240, 240);
    TwipsRect rect{};               // design position and client size, twips
    const char* icon = nullptr;     // picture name of the window icon
    FontDef font{};
    Border border = Border::FixedSingle;
    bool controlBox = false;        // system menu and close button
    bool minButton = false;
    bool maxButton = false;
    bool maximised = false;         // opens maximised
    bool centredOnScreen = false;   // placed in the middle of the screen when created
    const char* tag = "";
    const char* accessibleName = nullptr;  // what a screen reader calls a window without a caption
    std::vector<ControlDef> controls;
};

}  // namespace platform
