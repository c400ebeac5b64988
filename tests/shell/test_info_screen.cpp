// The info screen's countdown: the scrolling slogan, the progress bar inside
// the status bar, and the end of the program on tick 151.

#include "program.h"
#include "windows.h"

#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "platform/forms/programend.h"
#include "platform/controls/label.h"
#include "platform/controls/menu.h"
#include "platform/controls/progressbar.h"
#include "platform/desktop/screen.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/timer.h"
#include "shell/frminfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

using platform::ProgressBar;
using platform::StatusBar;
using platform::Timer;
using shell::frminfo;
using testsupport::forms;

namespace {

const QString slogan = QStringLiteral("Lindeboom,educatieve software voor de basisschool");

platform::Form& chooser() { return *forms().find(QStringLiteral("frmSplash")); }

void pressStop() { chooser().control<platform::Button>(QStringLiteral("Command1")).raiseClick(); }

// Starts the program and opens the info screen as the child would. With
// `ticking` false the real timer is stopped so the test drives every tick.
frminfo& openInfo(bool ticking = false)
{
    // startProgram brings up the main frame, the menu item then loads the chooser, and the
    // chooser's stop button opens the info screen, which is the same order a child takes.
    testsupport::startProgram();
    forms().find(QStringLiteral("MDIForm2"))->control<platform::Menu>(QStringLiteral("aftrek2")).raiseClick();
    pressStop();
    // load hands back the info screen that is already loaded rather than making a second one;
    // stopPressedAgain checks this by comparing addresses.
    auto& info = forms().load<frminfo>(QStringLiteral("frminfo"));
    // With Timer1 off before its first firing, only the test's own Timer1_Timer calls advance the
    // countdown, so tickCount always equals the number of calls.
    if (!ticking)
        info.control<Timer>(QStringLiteral("Timer1")).setEnabled(false);
    return info;
}

StatusBar& statusBar(frminfo& info) { return info.control<StatusBar>(QStringLiteral("StatusBar1")); }
ProgressBar& progressBar(frminfo& info) { return info.control<ProgressBar>(QStringLiteral("ProgressBar1")); }

}  // namespace

class TestInfoScreen : public QObject {
    Q_OBJECT
private slots:
    // Windows are registered once for the class, while cleanup runs after every test function and
    // every data row, so each openInfo starts from a freshly reset program.
    void initTestCase() { testsupport::registerWindows(); }
    void cleanup() { testsupport::resetProgram(); }

    void loadFillsTextsAndStartsTimer()
    {
        // Only this test and the real-clock test keep the timer running, because here loading
        // itself must have enabled it.
        frminfo& info = openInfo(true);
        QCOMPARE(info.control<platform::Label>(QStringLiteral("lblgeld")).caption(),
                 QStringLiteral(" Sinds mijn 60ste verjaardag is de software gratis\r\n via leerportaal.example "));
        QCOMPARE(statusBar(info).panel(1).text, slogan);
        // Before the first tick the tag is still empty; the first tick is what stores the padded
        // slogan there.
        QCOMPARE(statusBar(info).panel(1).tag, QString());
        QCOMPARE(statusBar(info).panel(5).text, QStringLiteral("Gratis software"));
        auto& timer = info.control<Timer>(QStringLiteral("Timer1"));
        QVERIFY(timer.isEnabled());
        // An interval of 75 ms over 151 ticks gives 11325 ms, which is the length
        // realCountdownLastsAboutElevenSeconds measures.
        QCOMPARE(timer.interval(), 75);
        QCOMPARE(progressBar(info).minimum(), 0);
        // With a range of 0 to 150, tick n sets the bar to n, so tick 150 fills it and tick 151
        // ends the program.
        QCOMPARE(progressBar(info).maximum(), 150);
        QCOMPARE(info.tickCount(), 0);
    }

    void marqueeScrollsPaddedSlogan_data()
    {
        QTest::addColumn<double>("windowFontPoints");
        // A value of 0 keeps the window's own font; the other rows change the width of a space,
        // and with it the number of padding blanks.
        QTest::newRow("window's own font") << 0.0;
        QTest::newRow("larger window font") << 20.0;
        QTest::newRow("smaller window font") << 6.0;
    }

    // The slogan enters from beyond the panel's right edge, one character
    // per tick, and starts again once it has run out.
    void marqueeScrollsPaddedSlogan()
    {
        QFETCH(double, windowFontPoints);
        frminfo& info = openInfo();
        if (windowFontPoints > 0) {
            QFont font = info.font();
            font.setPointSizeF(windowFontPoints);
            info.setFont(font);
        }
        const StatusBar& status = statusBar(info);
        // The padding is as many blanks as fit in 2000 units of the window's text width, rounded
        // half to even; a space 40 units wide, for example, gives 2000 / 40 = 50 blanks.
        const auto blanks = qsizetype(platform::roundHalfEven(2000 / info.textWidth(QStringLiteral(" "))));
        const QString padded = QString(blanks, QLatin1Char(' ')) + slogan;
        // The test runs padded.size() + 2 ticks, so keeping that below 150 means the
        // program-ending tick never falls inside it.
        QVERIFY2(padded.size() + 2 < 150, "the whole cycle fits in the countdown");

        info.Timer1_Timer();
        QCOMPARE(status.panel(1).tag, padded);
        QCOMPARE(status.panel(1).text, padded.mid(1));
        // Tick n shows padded.mid(n), so after padded.size() ticks the panel is empty.
        for (qsizetype tick = 2; tick <= padded.size(); ++tick) {
            info.Timer1_Timer();
            QCOMPARE(status.panel(1).text, padded.mid(tick));
        }
        QCOMPARE(status.panel(1).text, QString());
        // The tick after the empty panel restores the whole padded text, and the tag still holds
        // the same padding, so nothing is padded twice.
        info.Timer1_Timer();
        QCOMPARE(status.panel(1).text, padded);
        info.Timer1_Timer();
        QCOMPARE(status.panel(1).text, padded.mid(1));
        QCOMPARE(status.panel(1).tag, padded);
    }

    void countdownEndsProgramOnTick151_data()
    {
        QTest::addColumn<QString>("gameButton");
        QTest::newRow("no game window") << QString();
        QTest::newRow("coins game opened during the countdown") << QStringLiteral("cmdplus");
        QTest::newRow("mixed game opened during the countdown") << QStringLiteral("Command2");
    }

    void countdownEndsProgramOnTick151()
    {
        QFETCH(QString, gameButton);
        frminfo& info = openInfo();
        ProgressBar& bar = progressBar(info);
        for (int tick = 1; tick <= 150; ++tick) {
            // At tick 75 a game window is opened from the chooser, to show that it neither stops
            // nor delays the end.
            if (tick == 75 && !gameButton.isEmpty()) {
                chooser().control<platform::Button>(gameButton).raiseClick();
                // Timer1 is disabled again after the click so that only the test's calls advance
                // the count.
                info.control<Timer>(QStringLiteral("Timer1")).setEnabled(false);
            }
            info.Timer1_Timer();
            QCOMPARE(info.tickCount(), tick);
            QCOMPARE(bar.value(), tick);
            QCOMPARE(testsupport::endCount(), 0);
        }
        QCOMPARE(bar.value(), bar.maximum());
        QVERIFY(bar.isVisible());

        // Tick 151 ends the program exactly once and leaves no visible top-level window, even when
        // a game window was opened during the countdown.
        info.Timer1_Timer();
        QCOMPARE(testsupport::endCount(), 1);
        QVERIFY(platform::ProgramEnd::ended());
        QCOMPARE(info.tickCount(), 0);
        QVERIFY(!info.control<Timer>(QStringLiteral("Timer1")).isEnabled());
        // The bar, which activation moves into the status bar, goes back to the info window as its
        // parent and is hidden.
        QCOMPARE(bar.parentWidget(), &info);
        QVERIFY(bar.isHidden());
        QVERIFY(!info.isVisible());
        QCOMPARE(testsupport::visibleTopLevelWindows(), QList<QWidget*>{});
    }

    void stopPressedAgain_data()
    {
        QTest::addColumn<QString>("inBetween");
        QTest::addColumn<double>("barAfterPress");
        // When the info screen is still active the press changes nothing and the bar stays at 40;
        // when another window was in front, the press is an activation and empties the bar.
        QTest::newRow("info screen still active") << QString() << 40.0;
        QTest::newRow("chooser in front") << QStringLiteral("frmSplash") << 0.0;
        QTest::newRow("game window in front") << QStringLiteral("frmbiljet") << 0.0;
    }

    // A second press brings the window back (emptying the bar when that is an
    // activation) but never restarts or delays the countdown.
    void stopPressedAgain()
    {
        QFETCH(QString, inBetween);
        QFETCH(double, barAfterPress);
        frminfo& info = openInfo();
        for (int tick = 1; tick <= 40; ++tick)
            info.Timer1_Timer();
        if (!inBetween.isEmpty())
            forms().Show(inBetween);
        pressStop();
        // The timer is switched off again after the press so that the remaining ticks stay under
        // the test's control.
        info.control<Timer>(QStringLiteral("Timer1")).setEnabled(false);
        QCOMPARE(forms().activeForm(), &info);
        QCOMPARE(double(progressBar(info).value()), barAfterPress);
        // Activation empties only the bar, not the tick count, so the end still comes on tick 151.
        QCOMPARE(info.tickCount(), 40);
        QCOMPARE(&forms().load<frminfo>(QStringLiteral("frminfo")), &info);

        for (int tick = 41; tick <= 150; ++tick)
            info.Timer1_Timer();
        QCOMPARE(testsupport::endCount(), 0);
        // The bar is back at 150 because every tick sets it from the tick count, not by adding to
        // what it showed.
        QCOMPARE(progressBar(info).value(), 150);
        info.Timer1_Timer();
        QCOMPARE(testsupport::endCount(), 1);
    }

    void progressBarCoversSecondPanel_data()
    {
        QTest::addColumn<double>("twipsPerPixel");
        // The rows are 1440 divided by the dots per inch, for example 1440 / 96 = 15; the 110 dpi
        // row gives a fraction of about 13.09.
        QTest::newRow("96 dpi") << 15.0;
        QTest::newRow("120 dpi") << 12.0;
        QTest::newRow("144 dpi") << 10.0;
        QTest::newRow("110 dpi") << 1440.0 / 110;
        QTest::newRow("72 dpi") << 20.0;
    }

    void progressBarCoversSecondPanel()
    {
        QFETCH(double, twipsPerPixel);
        // The screen is overridden to 800 by 600 pixels, given in the form's units at each scale.
        platform::Screen::setOverride(
            platform::ScreenMetrics{800 * twipsPerPixel, 600 * twipsPerPixel, twipsPerPixel, twipsPerPixel});
        frminfo& info = openInfo();
        StatusBar& status = statusBar(info);
        ProgressBar& bar = progressBar(info);
        QCOMPARE(bar.parentWidget(), &status);
        // The bar is a child of the status bar and takes exactly the rectangle of panel 1 in the
        // status bar's coordinates.
        QCOMPARE(bar.geometry(), *status.panelRect(1));
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.value(), 0);

        // Again on every activation, after the bar went back to the window.
        info.Timer1_Timer();
        // Showing the chooser and pressing stop activates the info screen again, and the bar must
        // be placed over the panel once more.
        forms().Show(QStringLiteral("frmSplash"));
        pressStop();
        QCOMPARE(bar.parentWidget(), &status);
        QCOMPARE(bar.geometry(), *status.panelRect(1));
    }

    void progressBarWithoutSecondPanel()
    {
        frminfo& info = openInfo();
        statusBar(info).setPanels({});
        // With no panels, activation still gives the bar to the status bar, but with an empty
        // rectangle at the origin.
        info.Form_Activate();
        ProgressBar& bar = progressBar(info);
        QCOMPARE(bar.parentWidget(), &statusBar(info));
        QCOMPARE(bar.geometry(), QRect(0, 0, 0, 0));
    }

    // The one run on the real clock: 151 ticks of 75 ms.
    void realCountdownLastsAboutElevenSeconds()
    {
        QElapsedTimer clock;
        // The clock starts after loading, so only the ticks are timed; 10500 to 13000 ms leaves
        // room around 11325 ms for timer jitter.
        openInfo(true);
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::endCount() > 0, 15000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 10500 && elapsed <= 13000, qPrintable(QString::number(elapsed)));
        // Waiting a further 300 ms checks that the stopped timer does not end the program a second
        // time.
        QTest::qWait(300);
        QCOMPARE(testsupport::endCount(), 1);
    }
};

// QTEST_MAIN creates the application and runs each private slot, including every data row.
QTEST_MAIN(TestInfoScreen)
#include "test_info_screen.moc"
