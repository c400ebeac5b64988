// Screen metrics in twips and the conversions to and from pixels.
#include "platform/desktop/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
std::optional<ScreenMetrics> overridden;

ScreenMetrics realMetrics()
{
    ScreenMetrics m;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return Screen::Pixels(800, 600);
    const double dpiX = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96;
    const double dpiY = screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96;
    m.twipsPerPixelX = 1440.0 / dpiX;
    m.twipsPerPixelY = 1440.0 / dpiY;
    m.width = screen->geometry().width() * m.twipsPerPixelX;
    m.height = screen->geometry().height() * m.twipsPerPixelY;
    return m;
}
}  // namespace

ScreenMetrics Screen::Metrics() { return overridden ? *overridden : realMetrics(); }
double Screen::Width() { return Metrics().width; }
double Screen::Height() { return Metrics().height; }
double Screen::TwipsPerPixelX() { return Metrics().twipsPerPixelX; }
double Screen::TwipsPerPixelY() { return Metrics().twipsPerPixelY; }

ScreenMetrics Screen::Pixels(int widthPx, int heightPx)
{
    return {widthPx * 15.0, heightPx * 15.0, 15.0, 15.0};
}

QPoint Screen::AvailableTopLeft()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (overridden || !screen)
        return {};
    return screen->availableGeometry().topLeft();
}

void Screen::Override(std::optional<ScreenMetrics> metrics) { overridden = metrics; }

namespace {
// Far beyond any screen, and safe to round to an int.
int wholePixels(double pixels)
{
    if (std::isnan(pixels))
        return 0;
    return int(std::lround(std::clamp(pixels, -1e7, 1e7)));
}
}  // namespace

int PixelsX(double twips) { return wholePixels(twips / Screen::TwipsPerPixelX()); }
int PixelsY(double twips) { return wholePixels(twips / Screen::TwipsPerPixelY()); }
double TwipsX(double pixels) { return pixels * Screen::TwipsPerPixelX(); }
double TwipsY(double pixels) { return pixels * Screen::TwipsPerPixelY(); }

double RoundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace platform
