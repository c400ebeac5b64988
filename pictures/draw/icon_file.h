#pragma once
// Writes Windows icon files: Qt's own icon writer stores a single image only.

#include <QByteArray>
#include <QImage>

#include <vector>

namespace drawing {

// An .ico holding every image given, each as a 32-bit BGRA bitmap with its
// AND mask (set where a pixel is fully transparent). Images up to 256x256.
QByteArray iconFile(const std::vector<QImage>& images);

}  // namespace drawing
