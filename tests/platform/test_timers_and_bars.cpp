// The timer and the status and progress bars of a window.

#include "control_window.h"

using namespace testsupport;

class TestTimersAndBars : public QObject {
    Q_OBJECT
private slots:
    void init() { Screen::setOverride(Screen::metricsOf(800, 600)); }
    void cleanup() { Screen::setOverride(std::nullopt); }

    // The designed timer has a 20 ms interval and starts disabled, so 60 ms (three intervals) pass
    // without a tick; once enabled it must tick at least three times within 2 s, and once disabled
    // it must stay silent.
    void aTimerTicksWhileEnabled()
    {
        Form form(testWindow());
        auto& timer = form.control<Timer>("Timer1");
        int ticks = 0;
        timer.setTickHandler([&ticks] { ++ticks; });
        QCOMPARE(timer.interval(), 20);
        QVERIFY(!timer.isEnabled());
        QTest::qWait(60);
        QCOMPARE(ticks, 0);

        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);

        timer.setEnabled(false);
        // Any tick already queued is delivered before the baseline is taken, so only ticks after
        // the stop would change the count.
        QCoreApplication::processEvents();
        const int stopped = ticks;
        QTest::qWait(100);
        QCOMPARE(ticks, stopped);
    }

    // Enabling an already enabled timer must not restart its interval.
    void enablingARunningTimerAgainKeepsItsRhythm()
    {
        Form form(testWindow());
        auto& timer = form.control<Timer>("Timer1");
        timer.setInterval(60);
        int ticks = 0;
        timer.setTickHandler([&ticks] { ++ticks; });
        timer.setEnabled(true);
        // Were each enabling a restart, a 60 ms timer enabled every 10 ms
        // would never tick.
        QElapsedTimer clock;
        clock.start();
        // 400 ms allows about 400 / 60 ≈ 6 ticks, yet one is enough to show the timer was not
        // restarted every 10 ms.
        while (clock.elapsed() < 400) {
            timer.setEnabled(true);
            QTest::qWait(10);
        }
        QVERIFY2(ticks >= 1, qPrintable(QString::number(ticks)));
        timer.setEnabled(false);
    }

    // The five panels sit in one row from the bar's left edge, each as wide as its design width
    // converted by pixelsX, with gaps of 1 to 4 pixels and all inside the bar; panelRect numbers
    // them 0 to 4 and returns nullopt outside that range.
    void statusBarPanelRectangles()
    {
        Form form(testWindow());
        auto& bar = form.control<StatusBar>("StatusBar1");
        QCOMPARE(bar.panelCount(), 5);
        const double widths[] = {1500, 2250, 1200, 900, 1005};
        std::optional<QRect> previous;
        for (int part = 0; part < 5; ++part) {
            const std::optional<QRect> rect = bar.panelRect(part);
            QVERIFY(rect);
            QCOMPARE(rect->width(), pixelsX(widths[part]));
            QVERIFY(rect->height() > 0);
            QVERIFY(bar.rect().contains(*rect));
            if (previous) {
                QCOMPARE(rect->top(), previous->top());
                QVERIFY(rect->left() > previous->right());
                // Together with the line above, the gap between neighbours is at least 1 and at
                // most 4 pixels.
                QVERIFY(rect->left() - previous->right() <= 4);
            } else {
                QCOMPARE(rect->left(), 0);
            }
            previous = rect;
        }
        QCOMPARE(bar.panelRect(5), std::nullopt);
        QCOMPARE(bar.panelRect(-1), std::nullopt);
    }

    // Unlike panelRect, panelDisplay, setPanelText and panel number panels from 1 to 5, so
    // panel(0) and panel(6) throw std::out_of_range while panel 5 takes text.
    void statusBarDateAndTimePanels()
    {
        Form form(testWindow());
        auto& bar = form.control<StatusBar>("StatusBar1");
        QCOMPARE(bar.panelDisplay(1), QString("een"));
        const QString date = bar.panelDisplay(3);
        const QString time = bar.panelDisplay(4);
        // The date panel must read one or two digits, one or two digits, then two to four digits,
        // joined by dashes; the time panel must read two digits, a colon and two digits.
        QVERIFY2(QRegularExpression(R"(^\d{1,2}-\d{1,2}-\d{2,4}$)").match(date).hasMatch(),
                 qPrintable(date));
        QVERIFY2(QRegularExpression(R"(^\d{2}:\d{2}$)").match(time).hasMatch(), qPrintable(time));
        bar.setPanelText(5, "Geld is fijn");
        QCOMPARE(bar.panelDisplay(5), QString("Geld is fijn"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bar.panel(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bar.panel(6));
    }

    // The bar's range is 0 to 150: values inside it are shown as given, and values outside are
    // clamped, so 151 and 1000 show 150 and -4 shows 0.
    void progressBarValueStaysInRange_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("shown");
        QTest::newRow("inside") << 75.0 << 75.0;
        QTest::newRow("at Max") << 150.0 << 150.0;
        QTest::newRow("past Max") << 151.0 << 150.0;
        QTest::newRow("far past Max") << 1000.0 << 150.0;
        QTest::newRow("below Min") << -4.0 << 0.0;
    }
    void progressBarValueStaysInRange()
    {
        QFETCH(double, value);
        QFETCH(double, shown);
        Form form(testWindow());
        auto& bar = form.control<ProgressBar>("ProgressBar1");
        QCOMPARE(bar.maximum(), 150);
        bar.setClampedValue(value);
        QCOMPARE(double(bar.value()), shown);
    }
};

QTEST_MAIN(TestTimersAndBars)
#include "test_timers_and_bars.moc"
