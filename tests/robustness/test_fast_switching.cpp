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
        StartProgramAndSettle();
        GoToChooser();
        const QStringList targets = kGameNames + QStringList{kFrame};
        QString lastShown;
        for (int round = 0; round < 400; ++round) {
            const QString name = random.Pick(targets);
            GameWindow* window = FindGame(name);
            const bool activates = forms().activeForm() != forms().find(name) || !forms().find(name);
            if (window && activates) {
                // One missed turn, so that a new deal shows.
                const int first = random.Below(window->Game().SlotCount());
                window->imgHidden_Click(first);
                window->imgHidden_Click(MismatchOf(*window, first));
                QVERIFY(!FreshlyDealt(*window));
            }
            forms().Show(name);
            lastShown = name;
            window = FindGame(name);
            if (window && activates)
                QVERIFY2(FreshlyDealt(*window), qPrintable(QStringLiteral("round %1: %2 kept its old game").arg(round).arg(name)));
            QCOMPARE(forms().activeForm(), ActiveWithin(name));
            if (random.Chance(0.3))
                Settle();
        }
        Settle();
        QTest::qWait(50);
        Settle();
        QCOMPARE(forms().activeForm(), ActiveWithin(lastShown));
        QCOMPARE(QApplication::activeWindow(), forms().find(lastShown));
        const QString wrong = CheckProgram();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        for (const QString& name : kGameNames)
            QVERIFY(Showing(name));
    }
};

QTEST_MAIN(TestFastSwitching)
#include "test_fast_switching.moc"
