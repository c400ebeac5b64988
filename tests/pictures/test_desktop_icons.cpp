// The program's icon in the desktop's icon theme: one drawing per size, each
// exactly its size on a transparent background, and the 32-pixel one is the
// very window icon the program shows.

#include "platform/pictures/pictures.h"

#include <QImage>
#include <QTest>

class TestDesktopIcons : public QObject {
    Q_OBJECT

private slots:
    void drawnAtEverySize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", size, size) << size;
    }

    void drawnAtEverySize()
    {
        QFETCH(int, size);
        const QImage icon(QString(MEMORIE_ICON_DIR "/AppIcon-%1.png").arg(size));
        QVERIFY2(!icon.isNull(), "icon file missing or unreadable");
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        const int last = size - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        // The figure fills a good part of the square at every size.
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(icon.pixel(x, y)) == 255;
        QVERIFY2(opaque > size * size / 3, qPrintable(QString("only %1 opaque pixels").arg(opaque)));
    }

    void sameDesignAsTheWindowIcon()
    {
        const QImage theme = QImage(MEMORIE_ICON_DIR "/AppIcon-32.png").convertToFormat(QImage::Format_ARGB32);
        const QImage window = platform::loadPicture("AppIcon")->toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(theme, window);
    }

    // A larger icon is drawn again, not the 32-pixel one blown up: its
    // outline is sharp where an enlargement would be blurred.
    void largerSizesAreDrawnNotEnlarged()
    {
        const QImage drawn = QImage(MEMORIE_ICON_DIR "/AppIcon-256.png").convertToFormat(QImage::Format_ARGB32);
        const QImage enlarged = QImage(MEMORIE_ICON_DIR "/AppIcon-32.png")
                                    .scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32);
        auto halfTransparent = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255;
            return count;
        };
        QVERIFY2(halfTransparent(drawn) * 4 < halfTransparent(enlarged),
                 qPrintable(QString("edge pixels: drawn %1, enlarged %2").arg(halfTransparent(drawn)).arg(halfTransparent(enlarged))));
    }
};

QTEST_MAIN(TestDesktopIcons)
#include "test_desktop_icons.moc"
