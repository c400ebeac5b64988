// The game's pictures: found by name and density, decoded once.
#include "platform/pictures/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

#include <stdexcept>

namespace platform {
namespace {

// A picture's file keeps the format it was drawn in; the name alone finds it.
const char* const extensions[] = {"ppm", "png", "ico", "bmp", "jpg", "gif"};

// The densities the pictures are drawn at, least dense first, with the
// suffix of their files (Qt's "@2x" convention).
struct Density {
    double scale;
    const char* suffix;
};
constexpr Density densities[] = {{1, ""}, {1.5, "@1.5x"}, {2, "@2x"}};

QString pictureFile(const QString& name, const Density& density)
{
    for (const char* extension : extensions) {
        const QString path = QString(":/pictures/%1%2.%3").arg(name, density.suffix, extension);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

// The least dense variant that has at least the screen's density, else the
// densest there is; the picture's own file when it has no variants.
struct Variant {
    const Density* density;
    QString file;  // empty when the picture is not there at all
};

Variant variantFor(const QString& name, double screenDensity)
{
    Variant chosen{&densities[0], {}};
    for (const Density& density : densities) {
        QString file = pictureFile(name, density);
        if (file.isEmpty())
            continue;
        chosen = {&density, std::move(file)};
        if (density.scale >= screenDensity)
            break;
    }
    return chosen;
}

QByteArray fileBytes(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int decodes = 0;

}  // namespace

int decodeCount() { return decodes; }

QImage decodePicture(const QByteArray& bytes)
{
    ++decodes;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

double pictureDensity(const QString& name, double screenDensity)
{
    return variantFor(name, screenDensity).density->scale;
}

Picture loadPicture(const QString& name)
{
    // Kept for the whole run, so a picture is never decoded twice.
    static QHash<QString, Picture> cache;
    if (const auto found = cache.constFind(name); found != cache.constEnd())
        return found.value();

    // Only the variant for the densest screen is read, so no screen shows a
    // picture blown up from fewer pixels.
    const Variant variant = variantFor(name, qGuiApp->devicePixelRatio());
    QImage image = decodePicture(fileBytes(variant.file));
    if (image.isNull())
        throw std::runtime_error(("picture " + name + " is missing or cannot be decoded").toStdString());
    image.setDevicePixelRatio(variant.density->scale);
    Picture picture = std::make_shared<const QPixmap>(QPixmap::fromImage(image));
    cache.insert(name, picture);
    return picture;
}

QStringList allPictureNames()
{
    return {
        "AppIcon",     "CardBack",         "Coin1Cent",        "Coin2Cent",      "Coin5Cent",
        "Coin10Cent",  "Coin20Cent",       "Coin50Cent",       "Coin1Euro",      "Coin2Euro",
        "Note5Euro",   "Note10Euro",       "Note20Euro",       "Note50Euro",     "Note50EuroLarge",
        "Note100Euro", "Note200Euro",      "Note500Euro",      "MoneyBag",       "StopIcon",
        "Note100EuroButton", "Coin10CentButton", "PresenterBoard", "CoatOfArms", "SchoolEmblem",
        "RunningDog",  "SunBehindCloud",   "AuthorPortrait",
    };
}

}  // namespace platform
