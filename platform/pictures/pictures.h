#pragma once
// The game's pictures, embedded as resources under :/pictures/ and decoded
// on first use. Every window that shows a picture shares one decoded object.
// Each picture is drawn at its own size and at higher densities (Name@2x,
// some Name@1.5x); a run decodes the one variant its screens need.

#include "platform/pictures/picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace platform {

// The picture called `name` (e.g. "Coin1Cent"), decoded once per run: every
// call with the same name returns the same object. Its device pixel ratio is
// the density it was drawn at, so deviceIndependentSize() is the picture's
// own size on every screen. Throws std::runtime_error naming the picture
// when it is missing or cannot be decoded.
// Needs a QGuiApplication (QPixmap); call from the GUI thread.
Picture loadPicture(const QString& name);

// The density of the variant of `name` that serves screens of
// `screenDensity` device pixels per pixel: the least dense one at least as
// dense as the screen, else the densest one drawn.
double pictureDensity(const QString& name, double screenDensity);

// The names of all 28 pictures the game embeds.
QStringList allPictureNames();

// Decodes GIF, JPEG, PNG, PPM, icon or bitmap bytes with Qt's image readers, the
// format told by the contents. A null image when the bytes cannot be decoded.
QImage decodePicture(const QByteArray& bytes);

// How many times decodePicture ran in this process: the benchmarks check
// that play decodes nothing.
int decodeCount();

}  // namespace platform
