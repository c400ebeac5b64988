/*
 * Scales a window and its controls from the 800 x 600 design to the current screen. screenFactors
 * turns the screen's twips into pixels and divides by the design size, and the font factor is 96
 * over the assumed dpi. A first pass uses the screen factors and applies the tags. When the font
 * factor is not 1, a second pass scales the window and its controls again by that factor alone.
 */
#include "screen/screenfontsmall.h"

#include "platform/desktop/screen.h"
#include "screen/adjustmenttag.h"
#include "screen/controlscaling.h"

namespace SCREENFONTSMALL {
namespace {

constexpr float DesignWidthPx = 800;
constexpr float DesignHeightPx = 600;
constexpr double DesignDpi = 96;
constexpr double kSmallFontsDpi = 96;
constexpr double kLargeFontsDpi = 120;

struct Factors {
    float x = 1;
    float y = 1;
    double font = 1;
};

// Example: a 1024 x 768 screen gives x and y of 1.28; with IsScreenFontSmall false the dpi is 120,
// so the font factor is 0.8.
Factors screenFactors()
{
    const auto widthPx = static_cast<float>(platform::Screen::Width() / platform::Screen::TwipsPerPixelX());
    const auto heightPx = static_cast<float>(platform::Screen::Height() / platform::Screen::TwipsPerPixelY());
    const double dpi = IsScreenFontSmall() ? kSmallFontsDpi : kLargeFontsDpi;
    return {widthPx / DesignWidthPx, heightPx / DesignHeightPx, DesignDpi / dpi};
}

void windowStep(platform::Form& window, std::int16_t mode, double xf, double yf, TagState& tags)
{
    // In mode 0 every call, the second pass's included, also applies the window's tag from the
    // shared state.
    if (mode == 0) {
        window.setHeight(window.Height() * yf);
        window.setWidth(window.Width() * xf);
        applyTag(window, tags);
    } else if (mode == 2) {
        window.setWidth(platform::Screen::Width());
        window.setHeight(platform::Screen::Height());
        window.setTop(0);
        window.setLeft(0);
    }
}

// tags is null in the second pass: controls get their tag only once.
void controlPass(platform::Form& window, std::int16_t lastIndex, double fontFactor, double xf, double yf,
                 TagState* tags)
{
    for (int i = 0; i <= lastIndex; ++i) {
        platform::Control* control = window.controlAt(i);
        if (!control)
            continue;
        scaleFont(*control, fontFactor);
        scaleGeometry(*control, xf, yf);
        if (tags)
            applyTag(*control, *tags);
    }
}

}  // namespace

void ScaleFormToScreen(platform::Form& window, std::int16_t mode)
{
    const Factors f = screenFactors();
    if (f.x == 1 && f.y == 1 && f.font == 1)
        return;
    // Taken once: both passes walk the same controls.
    const auto lastIndex = static_cast<std::int16_t>(window.controlCount() - 1);
    TagState tags;

    windowStep(window, mode, f.x, f.y, tags);
    // The first pass scales the control fonts by f.x, the same factor as their widths.
    controlPass(window, lastIndex, f.x, f.x, f.y, &tags);

    if (f.font != 1) {
        windowStep(window, mode, f.font, f.font, tags);
        controlPass(window, lastIndex, f.font, f.font, f.font, nullptr);
    }
}

bool IsScreenFontSmall() { return false; }

}  // namespace SCREENFONTSMALL
