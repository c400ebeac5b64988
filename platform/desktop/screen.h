#pragma once
// Screen metrics in twips (1/1440 inch), and the conversions between twips and
// pixels that every window and control uses. Tests can pretend to run on any
// screen size by overriding the metrics.

#include <QPoint>

#include <optional>

namespace platform {

struct ScreenMetrics {
    double width = 0;            // twips
    double height = 0;           // twips
    double twipsPerPixelX = 15;  // 15 at 96 dots per inch
    double twipsPerPixelY = 15;
};

class Screen {
public:
    static double Width();
    static double Height();
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();
    static ScreenMetrics metrics();
    // The top-left pixel of the screen's area for windows (below a panel
    // along the top, say); the corner of an overridden screen.
    static QPoint availableTopLeft();

    // A screen of widthPx x heightPx at 96 dpi, for tests and benchmarks.
    static ScreenMetrics metricsOf(int widthPx, int heightPx);
    static void setOverride(std::optional<ScreenMetrics> metrics);
};

// Twips to whole pixels and back, on the current screen.
int pixelsX(double twips);
int pixelsY(double twips);
double twipsX(double pixels);
double twipsY(double pixels);

// Rounds a value to the nearest whole number, halves to even.
double roundHalfEven(double value);

}  // namespace platform
