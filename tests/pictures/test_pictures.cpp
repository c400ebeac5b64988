// The embedded pictures: each one is there, decodes to its exact size with
// the right kind of background, and is decoded only once per run. Each is
// also drawn at twice its density (and one and a half times where it is
// shown unscaled), and a screen gets the variant for its density. CTest runs
// this suite at scale factor 1 and 2.

#include "image_difference.h"
#include "platform/controls/image.h"
#include "platform/pictures/pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <cmath>
#include <stdexcept>

using testsupport::meanDifference;

namespace {

bool hasTransparentCorners(const QImage& image)
{
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    return image.hasAlphaChannel() && qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(r, 0)) == 0
           && qAlpha(image.pixel(0, b)) == 0 && qAlpha(image.pixel(r, b)) == 0;
}

QImage readFile(const QString& path)
{
    QImageReader reader(path);
    return reader.read();
}

// Every picture with its own size and how it is shown.
void pictureTable()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("unscaled");  // shown at its own size somewhere
    const struct {
        const char* name;
        int w, h;
        bool transparent;
        bool unscaled;
    } table[] = {
        {"AppIcon", 32, 32, true, true},
        {"CardBack", 258, 258, false, false},
        {"Coin1Cent", 122, 121, false, false},
        {"Coin2Cent", 139, 136, false, false},
        {"Coin5Cent", 148, 151, false, false},
        {"Coin10Cent", 146, 143, false, false},
        {"Coin20Cent", 159, 162, false, false},
        {"Coin50Cent", 173, 175, false, false},
        {"Coin1Euro", 166, 170, false, false},
        {"Coin2Euro", 186, 184, false, false},
        {"Note5Euro", 135, 70, false, false},
        {"Note10Euro", 140, 74, false, false},
        {"Note20Euro", 147, 80, false, false},
        {"Note50Euro", 154, 85, false, false},
        {"Note50EuroLarge", 308, 170, false, false},
        {"Note100Euro", 162, 91, false, false},
        {"Note200Euro", 162, 87, false, false},
        {"Note500Euro", 175, 90, false, false},
        {"MoneyBag", 104, 107, true, true},
        {"StopIcon", 32, 32, true, true},
        {"Note100EuroButton", 325, 182, false, true},
        {"Coin10CentButton", 446, 372, false, true},
        {"PresenterBoard", 365, 234, true, false},
        {"CoatOfArms", 150, 180, false, true},
        {"SchoolEmblem", 109, 114, true, true},
        {"RunningDog", 32, 28, true, true},
        {"SunBehindCloud", 168, 174, true, true},
        {"AuthorPortrait", 32, 32, false, true},
    };
    for (const auto& row : table)
        QTest::newRow(row.name) << QString(row.name) << QSize(row.w, row.h) << row.transparent
                                << row.unscaled;
}

bool isFullyOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void loadsEveryPicture_data() { pictureTable(); }

    // At scale factor 2 every picture comes from pixels drawn at 2x, and its
    // own size stays the designed one.
    void loadsEveryPicture()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        const platform::Picture picture = platform::loadPicture(name);
        QVERIFY(picture);
        const double screen = qGuiApp->devicePixelRatio();
        QCOMPARE(picture->devicePixelRatio(), platform::pictureDensity(name, screen));
        QVERIFY(picture->devicePixelRatio() >= screen || picture->devicePixelRatio() == 2);
        QCOMPARE(picture->deviceIndependentSize().toSize(), size);
        if (screen == 1)
            QCOMPARE(picture->size(), size);
        if (screen == 2)
            QCOMPARE(picture->size(), size * 2);
        const QImage image = picture->toImage();
        if (transparent)
            QVERIFY2(hasTransparentCorners(image), "background must be transparent");
        else
            QVERIFY2(isFullyOpaque(image), "picture must be fully opaque");
    }

    // Each denser variant is the same drawing: shrunk back to the picture's
    // own size it is closer to the picture than the picture is to itself
    // moved by one pixel, so nothing in it is off place or scale. 1.5x exists only where the
    // picture is shown unscaled (a stretched one is served by 2x).
    void everyPictureIsDrawnDenser_data() { pictureTable(); }
    void everyPictureIsDrawnDenser()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        QFETCH(bool, unscaled);
        // Opaque pictures are stored as PPM at their own size, as PNG when denser.
        const QString extension = name.endsWith("Icon") ? "ico" : name == "AuthorPortrait" ? "bmp" : "png";
        const QString ownExtension = extension == "png" && !transparent ? "ppm" : extension;
        const QImage own = readFile(QString(":/pictures/%1.%2").arg(name, ownExtension));
        QCOMPARE(own.size(), size);
        QImage moved(size, QImage::Format_ARGB32_Premultiplied);
        moved.fill(transparent ? Qt::transparent : Qt::white);
        QPainter(&moved).drawImage(1, 0, own);
        const double sameAsMoved = meanDifference(moved, own);
        QCOMPARE(QFile::exists(QString(":/pictures/%1@1.5x.%2").arg(name, extension)), unscaled);
        const struct {
            double density;
            const char* suffix;
        } variants[] = {{1.5, "@1.5x"}, {2, "@2x"}};
        for (const auto& variant : variants) {
            if (variant.density == 1.5 && !unscaled)
                continue;
            const QImage dense = readFile(QString(":/pictures/%1%2.%3").arg(name, variant.suffix, extension));
            QVERIFY2(!dense.isNull(), variant.suffix);
            QCOMPARE(dense.size(), QSize(int(std::ceil(size.width() * variant.density)),
                                         int(std::ceil(size.height() * variant.density))));
            if (transparent)
                QVERIFY2(hasTransparentCorners(dense), variant.suffix);
            else
                QVERIFY2(isFullyOpaque(dense), variant.suffix);
            const QImage shrunk = dense.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double difference = meanDifference(shrunk, own);
            QVERIFY2(difference < sameAsMoved / 2,
                     qPrintable(QString("%1 differs by %2, the picture moved a pixel by %3")
                                    .arg(variant.suffix).arg(difference).arg(sameAsMoved)));
        }
    }

    void densityOfTheScreenPicksTheVariant_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("variant");
        // Coin2Euro is stretched to its slot (1x and 2x); MoneyBag is a
        // button picture (1x, 1.5x and 2x).
        QTest::newRow("stretched at 1") << "Coin2Euro" << 1.0 << 1.0;
        QTest::newRow("stretched at 1.25") << "Coin2Euro" << 1.25 << 2.0;
        QTest::newRow("stretched at 1.5") << "Coin2Euro" << 1.5 << 2.0;
        QTest::newRow("stretched at 2") << "Coin2Euro" << 2.0 << 2.0;
        QTest::newRow("stretched at 3") << "Coin2Euro" << 3.0 << 2.0;
        QTest::newRow("unscaled at 1") << "MoneyBag" << 1.0 << 1.0;
        QTest::newRow("unscaled at 1.25") << "MoneyBag" << 1.25 << 1.5;
        QTest::newRow("unscaled at 1.5") << "MoneyBag" << 1.5 << 1.5;
        QTest::newRow("unscaled at 1.75") << "MoneyBag" << 1.75 << 2.0;
        QTest::newRow("unscaled at 2") << "MoneyBag" << 2.0 << 2.0;
        QTest::newRow("unscaled at 2.5") << "MoneyBag" << 2.5 << 2.0;
        QTest::newRow("below 1") << "MoneyBag" << 0.5 << 1.0;
    }

    void densityOfTheScreenPicksTheVariant()
    {
        QFETCH(QString, name);
        QFETCH(double, screen);
        QFETCH(double, variant);
        QCOMPARE(platform::pictureDensity(name, screen), variant);
    }

    void namesListEveryPictureOnce()
    {
        const QStringList names = platform::allPictureNames();
        QCOMPARE(names.size(), 28);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 28);
        for (const QString& name : names)
            QVERIFY2(platform::loadPicture(name), qPrintable(name));
    }

    void sameNameGivesTheSameObject()
    {
        const platform::Picture first = platform::loadPicture("Coin2Euro");
        const platform::Picture second = platform::loadPicture("Coin2Euro");
        QCOMPARE(first.get(), second.get());
        QVERIFY(platform::loadPicture("Coin1Euro").get() != first.get());
    }

    // A picture shown at natural size sizes its control by its own size, not
    // by the pixels of the variant the screen got.
    void naturalSizeIsThePicturesOwn()
    {
        platform::Image image(nullptr, "imgzon");
        image.setPicture(platform::loadPicture("SunBehindCloud"));
        QCOMPARE(image.size(), QSize(168, 174));
        QCOMPARE(image.Width(), 168 * 15.0);
        QCOMPARE(image.Height(), 174 * 15.0);
    }

    // The chooser's stop button may be drawn from either image of the icon.
    void stopIconHoldsBothSizes()
    {
        QImageReader reader(":/pictures/StopIcon.ico");
        QCOMPARE(reader.imageCount(), 2);
        QList<QSize> sizes;
        do {
            const QImage image = reader.read();
            QVERIFY2(hasTransparentCorners(image), qPrintable(reader.errorString()));
            sizes << image.size();
        } while (reader.jumpToNextImage());
        QCOMPARE(sizes, (QList<QSize>{{32, 32}, {16, 16}}));
    }

    void unknownNameThrowsNamingIt()
    {
        try {
            platform::loadPicture("Coin3Euro");
            QFAIL("no error for a missing picture");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString(e.what()).contains("Coin3Euro"), e.what());
        }
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
