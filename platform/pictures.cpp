/*
 * Loads named pictures from the :/pictures/ resources and decodes them with Qt's image readers,
 * judging the format by content. LoadPicture tries its run-long cache first, then reads bytes
 * through pictureBytes and decodes them through DecodePicture, so a repeated name adds nothing to
 * DecodeCount.
 */
#include "platform/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>

#include <stdexcept>

namespace platform {
namespace {

// A picture's file keeps the format it was drawn in; the name alone finds it.
const char* const extensions[] = {"ppm", "png", "ico", "bmp", "jpg", "gif"};

QByteArray pictureBytes(const QString& name)
{
    // The first extension whose file opens wins, in the array's order: a name with both a png and
    // a gif file yields the png.
    for (const char* extension : extensions) {
        QFile file(QString(":/pictures/%1.%2").arg(name, extension));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    // With no file at all, the empty bytes decode to a null image, and LoadPicture throws.
    return {};
}

int decodes = 0;

}  // namespace

int DecodeCount() { return decodes; }

QImage DecodePicture(const QByteArray& bytes)
{
    // Counted before reading, so failed decodes count too.
    ++decodes;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

Picture LoadPicture(const QString& name)
{
    // Kept for the whole run, so a picture is never decoded twice.
    static QHash<QString, Picture> cache;
    if (const auto found = cache.constFind(name); found != cache.constEnd())
        return found.value();

    const QImage image = DecodePicture(pictureBytes(name));
    if (image.isNull())
        throw std::runtime_error(("picture " + name + " is missing or cannot be decoded").toStdString());
    Picture picture = std::make_shared<const QPixmap>(QPixmap::fromImage(image));
    cache.insert(name, picture);
    return picture;
}

QStringList AllPictureNames()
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
