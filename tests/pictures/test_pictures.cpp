// The embedded pictures: each one is there, decodes to its exact size with
// the right kind of background, and is decoded only once per run.

#include "platform/pictures.h"

#include <QImageReader>
#include <QSet>
#include <QTest>

#include <stdexcept>

namespace {

bool hasTransparentCorners(const QImage& image)
{
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    return image.hasAlphaChannel() && qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(r, 0)) == 0
           && qAlpha(image.pixel(0, b)) == 0 && qAlpha(image.pixel(r, b)) == 0;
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
    void loadsEveryPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        const struct {
            const char* name;
            int w, h;
            bool transparent;
        } table[] = {
            {"AppIcon", 32, 32, true},
            {"CardBack", 258, 258, false},
            {"Coin1Cent", 122, 121, false},
            {"Coin2Cent", 139, 136, false},
            {"Coin5Cent", 148, 151, false},
            {"Coin10Cent", 146, 143, false},
            {"Coin20Cent", 159, 162, false},
            {"Coin50Cent", 173, 175, false},
            {"Coin1Euro", 166, 170, false},
            {"Coin2Euro", 186, 184, false},
            {"Note5Euro", 135, 70, false},
            {"Note10Euro", 140, 74, false},
            {"Note20Euro", 147, 80, false},
            {"Note50Euro", 154, 85, false},
            {"Note50EuroLarge", 308, 170, false},
            {"Note100Euro", 162, 91, false},
            {"Note200Euro", 162, 87, false},
            {"Note500Euro", 175, 90, false},
            {"MoneyBag", 104, 107, true},
            {"StopIcon", 32, 32, true},
            {"Note100EuroButton", 325, 182, false},
            {"Coin10CentButton", 446, 372, false},
            {"PresenterBoard", 365, 234, true},
            {"CoatOfArms", 150, 180, false},
            {"SchoolEmblem", 109, 114, true},
            {"RunningDog", 32, 28, true},
            {"SunBehindCloud", 168, 174, true},
            {"AuthorPortrait", 32, 32, false},
        };
        for (const auto& row : table)
            QTest::newRow(row.name) << QString(row.name) << QSize(row.w, row.h) << row.transparent;
    }

    void loadsEveryPicture()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        const platform::Picture picture = platform::LoadPicture(name);
        QVERIFY(picture);
        QCOMPARE(picture->size(), size);
        const QImage image = picture->toImage();
        if (transparent)
            QVERIFY2(hasTransparentCorners(image), "background must be transparent");
        else
            QVERIFY2(isFullyOpaque(image), "picture must be fully opaque");
    }

    void namesListEveryPictureOnce()
    {
        const QStringList names = platform::AllPictureNames();
        QCOMPARE(names.size(), 28);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 28);
        for (const QString& name : names)
            QVERIFY2(platform::LoadPicture(name), qPrintable(name));
    }

    void sameNameGivesTheSameObject()
    {
        const platform::Picture first = platform::LoadPicture("Coin2Euro");
        const platform::Picture second = platform::LoadPicture("Coin2Euro");
        QCOMPARE(first.get(), second.get());
        QVERIFY(platform::LoadPicture("Coin1Euro").get() != first.get());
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
            platform::LoadPicture("Coin3Euro");
            QFAIL("no error for a missing picture");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString(e.what()).contains("Coin3Euro"), e.what());
        }
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
