// Screen metrics in twips and the conversions to and from pixels.
#include "platform/desktop/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Set by setOverride; while it holds metrics, every query answers with them instead of the screen.
std::optional<ScreenMetrics> overridden;

ScreenMetrics realMetrics()
{
    ScreenMetrics m;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen at all, metrics are those of an 800 x 600 screen at 96 dpi.
    if (!screen)
        return Screen::metricsOf(800, 600);
    // A dpi of zero or less falls back to 96.
    const double dpiX = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96;
    const double dpiY = screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96;
    // At 144 dpi a pixel is 1440 / 144 = 10 twips, and a 1920-pixel-wide screen is 19200 twips
    // wide.
    m.twipsPerPixelX = 1440.0 / dpiX;
    m.twipsPerPixelY = 1440.0 / dpiY;
    m.width = screen->geometry().width() * m.twipsPerPixelX;
    m.height = screen->geometry().height() * m.twipsPerPixelY;
    return m;
}
}  // namespace

// Nothing is cached: each call asks the screen again, so a change of screen shows at the next
// call.
ScreenMetrics Screen::metrics() { return overridden ? *overridden : realMetrics(); }
double Screen::Width() { return metrics().width; }
double Screen::Height() { return metrics().height; }
double Screen::TwipsPerPixelX() { return metrics().twipsPerPixelX; }
double Screen::TwipsPerPixelY() { return metrics().twipsPerPixelY; }

ScreenMetrics Screen::metricsOf(int widthPx, int heightPx)
{
    // 15 twips a pixel is 96 dpi: 800 x 600 gives 12000 x 9000 twips.
    return {widthPx * 15.0, heightPx * 15.0, 15.0, 15.0};
}

QPoint Screen::availableTopLeft()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // An overridden screen starts at (0, 0), whatever the real one has.
    if (overridden || !screen)
        return {};
    return screen->availableGeometry().topLeft();
}

void Screen::setOverride(std::optional<ScreenMetrics> metrics) { overridden = metrics; }

namespace {
// Far beyond any screen, and safe to round to an int.
int wholePixels(double pixels)
{
    // NaN becomes 0; infinities are caught by the clamp below.
    if (std::isnan(pixels))
        return 0;
    return int(std::lround(std::clamp(pixels, -1e7, 1e7)));
}
}  // namespace

// 1500 twips at 15 twips a pixel is 100 pixels; 22.5 twips is 1.5 pixels, which lround makes 2.
int pixelsX(double twips) { return wholePixels(twips / Screen::TwipsPerPixelX()); }
int pixelsY(double twips) { return wholePixels(twips / Screen::TwipsPerPixelY()); }
double twipsX(double pixels) { return pixels * Screen::TwipsPerPixelX(); }
double twipsY(double pixels) { return pixels * Screen::TwipsPerPixelY(); }

// nearbyint rounds in the current rounding mode, which is to nearest with halves to even by
// default: 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace platform
