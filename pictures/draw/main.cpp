// draw-pictures <picture folder> <contact sheet file>
// Draws every picture of the game and writes it in the format the game
// embeds: PNG, except the two window icons (.ico) and the author's portrait
// (24-bit .bmp); and the program's icon at the desktop's sizes into icons/.
// Each picture is drawn again at twice its density (Name@2x), and at one and
// a half times (Name@1.5x) where it is shown unscaled, for screens with more
// device pixels per pixel. Run on the offscreen platform; see
// scripts/draw-pictures.

#include "contact_sheet.h"
#include "decor_icons.h"
#include "drawing.h"
#include "icon_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSet>

#include <cstdio>
#include <stdexcept>

namespace {

using drawing::Drawing;

constexpr int pictureCount = 28;

struct Density {
    double scale;
    const char* suffix;  // after the name, Qt's "@2x" convention
};
constexpr Density own{1, ""};
constexpr Density oneAndAHalf{1.5, "@1.5x"};
constexpr Density twice{2, "@2x"};

std::vector<Density> densitiesOf(const Drawing& d)
{
    if (d.shownUnscaled)
        return {own, oneAndAHalf, twice};
    return {own, twice};
}

std::vector<Drawing> allDrawings()
{
    std::vector<Drawing> all;
    for (auto group : {drawing::coinDrawings, drawing::noteDrawings, drawing::decorDrawings})
        for (Drawing& d : group())
            all.push_back(std::move(d));
    return all;
}

// Opaque pictures carry no alpha at all: anything a drawing left
// translucent is settled on white.
QImage finished(const Drawing& d, const QImage& drawn, double density)
{
    const QSize size = drawing::pixelSize(d.size, density);
    if (drawn.size() != size)
        throw std::runtime_error(QString("%1 at %6x is %2x%3, must be %4x%5")
                                     .arg(d.name).arg(drawn.width()).arg(drawn.height())
                                     .arg(size.width()).arg(size.height()).arg(density).toStdString());
    if (d.transparent) {
        QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
        const QRgb corner = image.pixel(0, 0);
        if (qAlpha(corner) != 0)
            throw std::runtime_error((d.name + " must have a transparent background").toStdString());
        return image;
    }
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(drawn.devicePixelRatio());
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, drawn);
    return image;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// quality 100 stores a PNG without compression.
void writeImage(const QString& path, const QImage& image, const char* format, int quality = -1)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error(("cannot write " + path + ": " + writer.errorString()).toStdString());
}

void writePicture(const QDir& folder, const QString& name, const Density& density, const QImage& image)
{
    const QString file = folder.filePath(name + density.suffix);
    if (name == "StopIcon" && density.scale == 1) {
        // The small sign is set pixel by pixel: a scaled-down octagon blurs.
        const QImage small = drawing::drawSmallStopIcon();
        writeBytes(file + ".ico", drawing::iconFile({image, small}));
    } else if (name == "StopIcon" || name == "AppIcon") {
        writeBytes(file + ".ico", drawing::iconFile({image}));
    } else if (name == "AuthorPortrait") {
        writeImage(file + ".bmp", image.convertToFormat(QImage::Format_RGB888), "bmp");
    } else if (!image.hasAlphaChannel() && density.scale == 1) {
        // Binary PPM: Qt reads it several times faster than PNG, which
        // matters when a game window decodes its sixteen pictures. The dense
        // variants stay PNG: uncompressed they would add megabytes to the
        // program for the few screens that read them.
        writeImage(file + ".ppm", image, "ppm");
    } else if (density.scale == 1 && image.width() * image.height() <= 128 * 128) {
        // Transparent, so PNG; a small one stored without compression for
        // the same reason, as Qt reads it in about half the time. A large one
        // would add hundreds of kilobytes to the program, and to its memory
        // at start-up where it lies next to a picture read then.
        writeImage(file + ".png", image, "png", 100);
    } else {
        writeImage(file + ".png", image, "png");
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw-pictures <picture folder> <contact sheet file>\n");
        return 2;
    }
    try {
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        std::vector<drawing::Sample> samples;
        QSet<QString> names;
        for (const Drawing& d : allDrawings()) {
            if (names.contains(d.name))
                throw std::runtime_error(("two drawings named " + d.name).toStdString());
            names.insert(d.name);
            for (const Density& density : densitiesOf(d)) {
                const QImage image = finished(d, d.draw(density.scale), density.scale);
                writePicture(folder, d.name, density, image);
                if (density.scale == 1)
                    samples.push_back({d.name, image});
            }
        }
        if (names.size() != pictureCount)
            throw std::runtime_error(QString("%1 pictures drawn, expected %2")
                                         .arg(names.size()).arg(pictureCount).toStdString());
        writeImage(QString::fromLocal8Bit(argv[2]), drawing::contactSheet(samples), "png");
        // The program's icon for the desktop's icon theme, installed with the package.
        folder.mkpath("icons");
        for (int size : drawing::desktopIconSizes)
            writeImage(folder.filePath(QString("icons/AppIcon-%1.png").arg(size)), drawing::drawAppIconAt(size), "png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
