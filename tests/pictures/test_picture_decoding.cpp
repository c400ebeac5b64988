// The decoder reads each picture format the game may embed, telling the
// format from the bytes alone.

#include "platform/pictures/pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTest>

namespace {

// A 2x2 GIF89a, colours red and blue with blue marked transparent, pixels
// red blue / blue red. Qt has no GIF writer, so the bytes are put together
// here: every pixel is sent as a literal 3-bit LZW code after a clear code,
// which keeps the code width fixed.
QByteArray twoByTwoGif()
{
    QByteArray gif("GIF89a");
    gif.append("\x02\x00\x02\x00", 4);    // logical screen 2x2
    gif.append("\x80\x00\x00", 3);        // global colour table of 2 entries
    gif.append("\xff\x00\x00", 3);        // 0: red
    gif.append("\x00\x00\xff", 3);        // 1: blue
    gif.append("\x21\xf9\x04\x01\x00\x00\x01\x00", 8);  // graphic control: index 1 transparent
    gif.append("\x2c\x00\x00\x00\x00\x02\x00\x02\x00\x00", 10);  // image 2x2 at 0,0
    gif.append('\x02');                   // LZW minimum code size
    const int clear = 4;
    const int end = 5;
    const int codes[] = {clear, 0, clear, 1, clear, 1, clear, 0, end};
    QByteArray data;
    unsigned bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= unsigned(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        data.append(char(bits & 0xff));
    gif.append(char(data.size()));
    gif.append(data);
    gif.append('\x00');                   // end of image data
    gif.append('\x3b');                   // trailer
    return gif;
}

// A 4x4 test card: left half red, right half blue, top-left pixel
// transparent when the format keeps alpha.
QImage testCard(bool withAlpha)
{
    QImage image(4, 4, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, x < 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    if (withAlpha)
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (QByteArray(format) == "jpeg")
        writer.setQuality(100);
    if (!writer.write(image))
        qFatal("cannot write %s: %s", format, qPrintable(writer.errorString()));
    return buffer.data();
}

bool near(QRgb actual, QRgb expected, int tolerance)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance
           && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
           && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

}  // namespace

class TestPictureDecoding : public QObject {
    Q_OBJECT

private slots:
    void decodesHandMadeGif()
    {
        const QImage image = platform::decodePicture(twoByTwoGif());
        QCOMPARE(image.size(), QSize(2, 2));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(QColor::fromRgba(image.pixel(0, 0)), QColor(255, 0, 0));
        QCOMPARE(QColor::fromRgba(image.pixel(1, 1)), QColor(255, 0, 0));
        QCOMPARE(qAlpha(image.pixel(1, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(0, 1)), 0);
    }

    void decodesWrittenFormats_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("keepsAlpha");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("jpeg") << QByteArray("jpeg") << false << 40;
        QTest::newRow("ico") << QByteArray("ico") << true << 0;
        QTest::newRow("bmp") << QByteArray("bmp") << false << 0;
        QTest::newRow("png") << QByteArray("png") << true << 0;
        QTest::newRow("ppm") << QByteArray("ppm") << false << 0;
    }

    void decodesWrittenFormats()
    {
        QFETCH(QByteArray, format);
        QFETCH(bool, keepsAlpha);
        QFETCH(int, tolerance);
        const QImage image = platform::decodePicture(encoded(testCard(keepsAlpha), format));
        QCOMPARE(image.size(), QSize(4, 4));
        QVERIFY(near(image.pixel(1, 2), qRgb(255, 0, 0), tolerance));
        QVERIFY(near(image.pixel(3, 3), qRgb(0, 0, 255), tolerance));
        if (keepsAlpha) {
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(3, 0)), 255);
        }
    }

    void garbageGivesANullImage()
    {
        QVERIFY(platform::decodePicture(QByteArray("not a picture at all")).isNull());
        QVERIFY(platform::decodePicture(QByteArray()).isNull());
    }
};

QTEST_MAIN(TestPictureDecoding)
#include "test_picture_decoding.moc"
