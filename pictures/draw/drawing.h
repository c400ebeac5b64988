#pragma once
// The picture drawing program: every picture of the game is drawn by our own
// code at its exact pixel size, and again at higher densities for screens
// with more device pixels per pixel. Each source file contributes one group.

#include <QImage>
#include <QSize>
#include <QString>

#include <cmath>
#include <functional>
#include <vector>

namespace drawing {

struct Drawing {
    QString name;              // the picture's name, also its file name without extension
    QSize size;                // exact pixel size at density 1 (the picture's own size)
    bool transparent;          // true: transparent background; false: fully opaque
    // Returns an image of pixelSize(size, density) pixels whose painter works
    // in the picture's own pixels, so one drawing serves every density.
    std::function<QImage(double density)> draw;
    // Shown unscaled somewhere (natural size, button picture, window icon):
    // only then does a 1.5x variant beat the 2x one scaled down.
    bool shownUnscaled = false;
};

// The device pixels of a picture of `size` at `density`; a half pixel is
// rounded up, so the picture's own size is still `size` when read back.
inline QSize pixelSize(QSize size, double density)
{
    return QSize(int(std::ceil(size.width() * density)), int(std::ceil(size.height() * density)));
}

// A blank image for a picture of `size` at `density`: painters opened on it
// draw in the picture's own pixels (Qt scales by the device pixel ratio).
inline QImage blankImage(QSize size, double density, QImage::Format format)
{
    QImage image(pixelSize(size, density), format);
    image.setDevicePixelRatio(density);
    return image;
}

std::vector<Drawing> coinDrawings();   // coins.cpp: the eight coins, CardBack, Coin10CentButton
std::vector<Drawing> noteDrawings();   // notes.cpp: the banknotes and their larger renderings
std::vector<Drawing> decorDrawings();  // decor.cpp: icons, chooser and welcome/info decorations

}  // namespace drawing
