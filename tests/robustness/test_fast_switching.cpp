// Windows switched faster than the window system can follow: every switch to
// a game window deals anew, and the program ends up with the window shown last
// in front.

#include "robustness.h"
#include "monkey.h"

#include <QApplication>
#include <QTest>

using namespace testsupport;

class TestFastSwitching : public ProgramFixture {
    Q_OBJECT

private slots:
    void fastSwitching()
    {
        Monkey random(7);
        startProgramAndSettle();
        goToChooser();
        const QStringList targets = kGameNames + QStringList{kFrame};
        QString lastShown;
        for (int round = 0; round < 400; ++round) {
            const QString name = random.pickOne(targets);
            GameWindow* window = findGame(name);
            const bool activates = forms().activeForm() != forms().find(name) || !forms().find(name);
            if (window && activates) {
                // One missed turn, so that a new deal shows.
                const int first = random.below(window->game().SlotCount());
                window->imgHidden_Click(first);
                window->imgHidden_Click(mismatchOf(*window, first));
                QVERIFY(!freshlyDealt(*window));
            }
            forms().Show(name);
            lastShown = name;
            window = findGame(name);
            if (window && activates)
                QVERIFY2(freshlyDealt(*window), qPrintable(QStringLiteral("round %1: %2 kept its old game").arg(round).arg(name)));
            QCOMPARE(forms().activeForm(), activeWithin(name));
            if (random.chance(0.3))
                settle();
        }
        settle();
        QTest::qWait(50);
        settle();
        QCOMPARE(forms().activeForm(), activeWithin(lastShown));
        QCOMPARE(QApplication::activeWindow(), forms().find(lastShown));
        const QString wrong = checkProgram();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        for (const QString& name : kGameNames)
            QVERIFY(showing(name));
    }
};

QTEST_MAIN(TestFastSwitching)
#include "test_fast_switching.moc"
