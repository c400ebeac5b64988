// A guess counter pushed past the range of its 16 bits: it stops at its
// largest value and the game still finds pairs, wins and stops.

#include "robustness.h"

#include <QPointer>
#include <QTest>

using namespace testsupport;

// Each row starts the program afresh, and the fixture's cleanup unloads every window afterwards,
// so no row sees another row's windows.
class TestCounterRange : public ProgramFixture {
    Q_OBJECT

private slots:
    // Each game window gets two rows: one ends the game by finding every pair, the other by
    // pressing the exit button while the game still runs.
    void counterPastItsRange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("playToTheEnd");
        for (const QString& name : kGameNames) {
            QTest::newRow(qPrintable(name + " won")) << name << true;
            QTest::newRow(qPrintable(name + " stopped")) << name << false;
        }
    }

    void counterPastItsRange()
    {
        QFETCH(QString, name);
        QFETCH(bool, playToTheEnd);
        startProgramAndSettle();
        goToChooser();
        forms().Show(name);
        settle();
        // This is held as a QPointer so the final check can see the pointer turn null once settle
        // has run the deferred delete.
        QPointer<GameWindow> window = findGame(name);
        QVERIFY(window);
        const int first = 0;
        // A turn of first and a slot with a different face is a missed turn, and each missed turn
        // adds one guess.
        const int second = mismatchOf(*window, first);
        // 32767 + 3 = 32770 missed turns is three more than a 16-bit counter holds, so the counter
        // must stop at 32767 and not wrap to a negative value.
        constexpr int kTurns = std::numeric_limits<std::int16_t>::max() + 3;
        for (int turn = 0; turn < kTurns; ++turn) {
            window->imgHidden_Click(first);
            window->imgHidden_Click(second);
        }
        QCOMPARE(counterText(*window), QStringLiteral("32767"));
        QVERIFY(window->game().InProgress());
        QCOMPARE(checkGameWindow(*window), QString());

        // A pair is still found after that.
        window->imgHidden_Click(first);
        // The partner is the other slot dealt the same face as first, so this turn finds a pair.
        window->imgHidden_Click(partnerOf(*window, first));
        QCOMPARE(window->game().PairsLeft(), window->game().PairCount() - 1);
        QCOMPARE(window->game().conditionOf(first), Condition::Found);
        QCOMPARE(counterText(*window), QStringLiteral("32767"));
        QCOMPARE(checkGameWindow(*window), QString());

        if (playToTheEnd) {
            // Each slot still face down is turned together with its partner. That partner is then
            // Found, so the loop passes over it when it reaches that slot.
            for (int slot = 0; slot < window->game().SlotCount(); ++slot)
                if (window->game().conditionOf(slot) == Condition::Down) {
                    window->imgHidden_Click(slot);
                    window->imgHidden_Click(partnerOf(*window, slot));
                }
            QCOMPARE(window->game().PairsLeft(), std::int16_t(0));
            QVERIFY(!window->game().InProgress());
        } else {
            QCOMPARE(buttonOf(*window, "cmdExit").text(), QStringLiteral("&Stop"));
            QTest::mouseClick(&buttonOf(*window, "cmdExit"), Qt::LeftButton);
        }
        QCOMPARE(buttonOf(*window, "cmdExit").text(), QStringLiteral("&Uit"));
        QCOMPARE(counterText(*window), QStringLiteral("32767"));
        QCOMPARE(checkGameWindow(*window), QString());

        // The exit button now reads Uit and unloads the window. The window is unloaded at once but
        // deleted only when settle delivers the deferred delete.
        QTest::mouseClick(&buttonOf(*window, "cmdExit"), Qt::LeftButton);
        QVERIFY(!forms().isLoaded(name));
        settle();
        QVERIFY(window.isNull());
        QCOMPARE(checkProgram(), QString());
    }
};

QTEST_MAIN(TestCounterRange)
#include "test_counter_range.moc"
