// A guess counter pushed past the range of its 16 bits: it stops at its
// largest value and the game still finds pairs, wins and stops.

#include "robustness.h"

#include <QPointer>
#include <QTest>

using namespace testsupport;

class TestCounterRange : public ProgramFixture {
    Q_OBJECT

private slots:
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
        StartProgramAndSettle();
        GoToChooser();
        forms().Show(name);
        Settle();
        QPointer<GameWindow> window = FindGame(name);
        QVERIFY(window);
        const int first = 0;
        const int second = MismatchOf(*window, first);
        constexpr int kTurns = std::numeric_limits<std::int16_t>::max() + 3;
        for (int turn = 0; turn < kTurns; ++turn) {
            window->imgHidden_Click(first);
            window->imgHidden_Click(second);
        }
        QCOMPARE(Counter(*window), QStringLiteral("32767"));
        QVERIFY(window->Game().InProgress());
        QCOMPARE(CheckGameWindow(*window), QString());

        // A pair is still found after that.
        window->imgHidden_Click(first);
        window->imgHidden_Click(PartnerOf(*window, first));
        QCOMPARE(window->Game().PairsLeft(), window->Game().PairCount() - 1);
        QCOMPARE(window->Game().ConditionOf(first), Condition::Found);
        QCOMPARE(Counter(*window), QStringLiteral("32767"));
        QCOMPARE(CheckGameWindow(*window), QString());

        if (playToTheEnd) {
            for (int slot = 0; slot < window->Game().SlotCount(); ++slot)
                if (window->Game().ConditionOf(slot) == Condition::Down) {
                    window->imgHidden_Click(slot);
                    window->imgHidden_Click(PartnerOf(*window, slot));
                }
            QCOMPARE(window->Game().PairsLeft(), std::int16_t(0));
            QVERIFY(!window->Game().InProgress());
        } else {
            QCOMPARE(ButtonOf(*window, "cmdExit").Caption(), QStringLiteral("&Stop"));
            QTest::mouseClick(&ButtonOf(*window, "cmdExit"), Qt::LeftButton);
        }
        QCOMPARE(ButtonOf(*window, "cmdExit").Caption(), QStringLiteral("&Uit"));
        QCOMPARE(Counter(*window), QStringLiteral("32767"));
        QCOMPARE(CheckGameWindow(*window), QString());

        QTest::mouseClick(&ButtonOf(*window, "cmdExit"), Qt::LeftButton);
        QVERIFY(!forms().isLoaded(name));
        Settle();
        QVERIFY(window.isNull());
        QCOMPARE(CheckProgram(), QString());
    }
};

QTEST_MAIN(TestCounterRange)
#include "test_counter_range.moc"
