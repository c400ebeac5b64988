// Pictures, images and buttons: shared pictures, sizes, clicks, repainting,
// access keys and the graphical style.

#include "control_window.h"

using namespace testsupport;

class TestPicturesAndButtons : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with screen metrics fixed by Screen::metricsOf(800, 600), so sizes and
    // positions are predictable; cleanup drops the override so it does not outlive the test.
    void init() { Screen::setOverride(Screen::metricsOf(800, 600)); }
    void cleanup() { Screen::setOverride(std::nullopt); }

    // The source's picture is handed to two slots of the imgSlot array, and each slot must hold
    // the very same object rather than an equal copy.
    void aPictureIsSharedNotCopied()
    {
        Form form(testWindow());
        auto& source = form.control<Image>("imgOne", 1);
        source.setPicture(solidPicture(40, 20, Qt::red));
        for (int index : {0, 8}) {
            auto& slot = form.control<Image>("imgSlot", index);
            slot.setPicture(source.picture());
            QCOMPARE(slot.picture().get(), source.picture().get());
        }
        // Three owners: the source plus the two slots, 1 + 2 = 3; had either slot copied the
        // picture, the count would stay below 3.
        QCOMPARE(source.picture().use_count(), 3);
    }

    // The caption "&Stop" makes Alt+S the button's access key; a mouse click and the access key
    // each count one click, and a disabled button takes neither.
    void buttonAccessKeyAndClick()
    {
        Form form(testWindow());
        auto& button = form.control<Button>("cmdStop");
        int clicks = 0;
        button.setClickHandler([&clicks] { ++clicks; });
        QCOMPARE(button.shortcut(), QKeySequence::mnemonic("&Stop"));
        // Alt+S is sent to the form rather than the button, so the form is shown and activated
        // first.
        QVERIFY(showActive(form));

        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // The access key presses the button visibly, so the click comes a
        // moment later.
        QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
        // QTRY_COMPARE polls until the delayed click arrives or its timeout runs out.
        QTRY_COMPARE(clicks, 2);

        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
        // Waits long enough for a delayed access-key click, which the enabled case needed QTRY
        // for, to have arrived, so a count of 2 really means both inputs were ignored.
        QTest::qWait(300);
        QCOMPARE(clicks, 2);
    }

    // A 400x300 picture is far larger than the button; the grab shows it confined to the picture
    // area instead of covering the whole button.
    void graphicalButtonClipsALargePicture()
    {
        Form form(testWindow());
        auto& button = form.control<Button>("cmdPicture");
        button.setPicture(solidPicture(400, 300, Qt::red));
        QVERIFY(showActive(form));
        const QImage shot = button.grab().toImage();
        QCOMPARE(shot.size(), button.size());
        const QColor red(Qt::red);
        // Centre of the picture area: the picture.
        QCOMPARE(shot.pixelColor(button.width() / 2, button.height() / 3), red);
        // The edge and the caption line stay the button's own.
        QVERIFY(shot.pixelColor(0, 0) != red);
        QVERIFY(shot.pixelColor(button.width() / 2, 0) != red);
        QVERIFY(shot.pixelColor(button.width() - 1, button.height() / 3) != red);
        // A point in the bottom-left caption strip must be pure yellow, so the picture has not
        // spilled into it.
        QCOMPARE(shot.pixelColor(3, button.height() - 4), QColor(255, 255, 0));
    }

    void imageSizes()
    {
        Form form(testWindow());
        // The metrics are replaced after the form is built; with 12 units per pixel here, a 40x20
        // picture gives 40 × 12 = 480 by 20 × 12 = 240.
        Screen::setOverride(ScreenMetrics{9600, 7200, 12, 12});
        auto& natural = form.control<Image>("imgOne", 1);
        natural.setPicture(solidPicture(40, 20, Qt::blue));
        QCOMPARE(natural.Width(), 480.0);
        QCOMPARE(natural.Height(), 240.0);
        QCOMPARE(natural.size(), QSize(40, 20));
        QCOMPARE(natural.Left(), 3000.0);  // the corner stays

        // A stretched image keeps its designed 600 by 900 whatever size its picture has.
        auto& stretched = form.control<Image>("imgSlot", 2);
        stretched.setPicture(solidPicture(40, 20, Qt::blue));
        QCOMPARE(stretched.Width(), 600.0);
        QCOMPARE(stretched.Height(), 900.0);
    }

    // A child who double-clicks a card or a label means one click: the
    // release that ends a double-click is no second click.
    void mouseClicksOnImagesAndLabels_data()
    {
        // Each row names one control; the label row passes -1 as its index.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("image") << "imgSlot" << 0;
        QTest::newRow("label") << "lblBig" << -1;
    }
    // The click count is traced step by step: a left click gives 1, a right click adds nothing, a
    // double-click adds exactly one (2), another left click gives 3, a press released outside adds
    // nothing, and the double-click whose event arrives before the release ends at 4.
    void mouseClicksOnImagesAndLabels()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        Form form(testWindow());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Control& control = *form.findControl(name, index);
        int clicks = 0;
        control.setClickHandler([&clicks] { ++clicks; });
        QWidget* widget = control.widget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QTest::mouseClick(widget, Qt::RightButton);
        QCOMPARE(clicks, 1);
        doubleClick(widget);
        QCOMPARE(clicks, 2);
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(clicks, 3);
        // Pressed inside, released outside: no click.
        QTest::mousePress(widget, Qt::LeftButton);
        // The release point (-5, -5) lies outside the widget's rectangle.
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(clicks, 3);
        // A double-click whose second press comes before the double-click
        // event: still one click.
        const QPoint centre = widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, centre);
        QTest::mousePress(widget, Qt::LeftButton, {}, centre);
        // The double-click event is sent by hand between the second press and its release, an
        // order QTest's own helpers do not produce.
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(centre), QPointF(widget->mapToGlobal(centre)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &second);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
        QCOMPARE(clicks, 4);
    }

    void refreshRepaintsAtOnce()
    {
        Form form(testWindow());
        auto& image = form.control<Image>("imgSlot", 0);
        image.setPicture(solidPicture(40, 20, Qt::red));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Paints still queued from showing the form are flushed here, so the counter starts after
        // them.
        QCoreApplication::processEvents();
        PaintCounter counter;
        image.installEventFilter(&counter);
        image.setPicture(solidPicture(40, 20, Qt::blue));
        // setPicture only schedules a paint, so nothing is painted until events are processed;
        // repaint() paints at once and the count becomes 1.
        QCOMPARE(counter.count, 0);  // an ordinary change waits for the event loop
        image.repaint();
        QCOMPARE(counter.count, 1);
    }
};

// QTEST_MAIN supplies main() and runs every private slot; the .moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestPicturesAndButtons)
#include "test_pictures_and_buttons.moc"
