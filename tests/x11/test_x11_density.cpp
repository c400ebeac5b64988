// A screen of twice the density (scale factor 2, run by CTest with
// QT_SCALE_FACTOR=2 on a 2048 x 1536 display): a card face on the screen is
// drawn from the picture's 2x pixels, not blown up from its 1x ones.

#include "image_difference.h"
#include "game/game_window.h"
#include "game/game_windows_registry.h"
#include "platform/forms/forms.h"
#include "platform/controls/image.h"
#include "windows/game_windows.h"

#include <QApplication>
#include <QImageReader>
#include <QScreen>
#include <QTest>

using testsupport::meanDifference;

namespace {

// The file as drawn: opaque 1x pictures are stored as PPM, the rest as PNG.
QImage pictureFile(const QString& name, const char* suffix)
{
    for (const char* extension : {"png", "ppm"}) {
        QImageReader reader(QString(":/pictures/%1%2.%3").arg(name, suffix, extension));
        if (reader.canRead())
            return reader.read();
    }
    return {};
}

const char* facePicture(int face)
{
    for (const platform::ControlDef& def : frmmuntenDefinition().controls)
        if (QLatin1String(def.name) == QLatin1String("imgChoice") && def.index == face)
            return def.picture;
    return nullptr;
}

}  // namespace

class TestX11Density : public QObject {
    Q_OBJECT

private slots:
    void cardFaceComesFromTheDensePixels()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        game::registerGameWindows();
        platform::Forms::instance().Show("frmmunten");
        auto& window = *platform::Forms::instance().find<game::GameWindow>("frmmunten");
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto& slot = window.control<platform::Image>("imgHidden", 0);
        slot.raiseClick();
        const QString name = QString::fromLatin1(facePicture(window.game().dealtFace(0)));
        QVERIFY(!name.isEmpty());
        QTest::qWait(300);

        // Taken from the window's own pixels on the screen: the window may
        // stand on an odd device pixel, which whole logical pixels cannot say.
        const QPoint corner = slot.mapTo(&window, QPoint(0, 0));
        const QImage onScreen =
            window.screen()->grabWindow(window.winId(), corner.x(), corner.y(), slot.width(), slot.height()).toImage();
        const QSize logical = slot.size();
        const QSize device = logical * 2;
        QCOMPARE(onScreen.size(), device);

        // What the screen would show from the 2x drawing, and from the 1x one
        // either blown up from the slot's own size or scaled straight to the
        // device pixels.
        const QImage dense = pictureFile(name, "@2x");
        const QImage own = pictureFile(name, "");
        QCOMPARE(dense.size(), own.size() * 2);
        const QImage fromDense = dense.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage blownUp = own.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).scaled(device);
        const QImage fromOwn = own.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        const double dense2 = meanDifference(onScreen, fromDense);
        const double blown = meanDifference(onScreen, blownUp);
        const double own2 = meanDifference(onScreen, fromOwn);
        qInfo("%s on screen: %.2f from 2x, %.2f from 1x blown up, %.2f from 1x scaled", qPrintable(name), dense2,
              blown, own2);
        QVERIFY2(dense2 < 1, "the card face is not the 2x picture");
        QVERIFY(dense2 * 3 < blown);
        QVERIFY(dense2 * 3 < own2);
        platform::Forms::instance().unload("frmmunten");
    }
};

QTEST_MAIN(TestX11Density)
#include "test_x11_density.moc"
