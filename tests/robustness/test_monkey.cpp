// The whole program under a random child's abuse: clicks everywhere, windows
// shown, activated and closed, the countdown ticked in bursts, the main
// window closed. It must stay alive and every window must keep showing what
// its game holds.

#include "robustness.h"
#include "monkey.h"

#include "shell/frminfo.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <map>

using namespace testsupport;

namespace {

constexpr int kDefaultActions = 8000;

int actionCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("MEMORIE_MONKEY_ACTIONS", &ok);
    return ok && count > 0 ? count : kDefaultActions;
}

}  // namespace

class TestMonkey : public ProgramFixture {
    Q_OBJECT

private slots:
    void monkey()
    {
        Monkey monkey(20240611);
        startProgramAndSettle();
        bool frameOpen = true;
        int restarts = 0;
        int countdownsEnded = 0;
        const int actions = actionCount();
        for (int step = 0; step < actions; ++step) {
            // What each game held, so that an action aimed elsewhere can be
            // seen to leave it alone.
            std::map<QString, std::pair<QPointer<GameWindow>, GameState>> before;
            for (GameWindow* window : monkey.gameWindows())
                before[window->Name()] = {window, stateOf(*window)};
            auto* info = forms().find<shell::frminfo>(QStringLiteral("frminfo"));
            const int ticksBefore = info ? info->tickCount() : -1;

            bool ticked = false;
            if (info && frameOpen && monkey.chance(0.04)) {
                // A burst of the info screen's clock.
                ticked = true;
                monkey.target = nullptr;
                monkey.description = QStringLiteral("tick the countdown");
                const int endsBefore = endCount();
                const int burst = 1 + monkey.below(40);
                for (int tick = 0; tick < burst && !platform::ProgramEnd::ended(); ++tick)
                    info->Timer1_Timer();
                if (platform::ProgramEnd::ended()) {
                    ++countdownsEnded;
                    QCOMPARE(endCount(), endsBefore + 1);
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName() + " outlived the end"));
                    unloadEveryWindow();
                    startProgramAndSettle();
                    frameOpen = true;
                    ++restarts;
                    continue;
                }
                QCOMPARE(endCount(), endsBefore);
            } else if (frameOpen && monkey.chance(0.004)) {
                // The main window closed: the shell goes, the games stay.
                monkey.target = nullptr;
                monkey.description = QStringLiteral("close the main window");
                forms().find(kFrame)->close();
                frameOpen = false;
            } else {
                monkey.act(frameOpen);
            }
            settle();

            const QString context = QStringLiteral("step %1 (%2): ").arg(step).arg(monkey.description);
            const QString wrong = checkProgram();
            QVERIFY2(wrong.isEmpty(), qPrintable(context + wrong));

            for (const auto& [name, entry] : before) {
                GameWindow* window = entry.first;
                if (!window || window == monkey.target || findGame(name) != window)
                    continue;
                QVERIFY2(stateOf(*window) == entry.second || freshlyDealt(*window),
                         qPrintable(context + name + " lost its game"));
            }
            info = forms().find<shell::frminfo>(QStringLiteral("frminfo"));
            if (info && ticksBefore >= 0 && !ticked)
                QVERIFY2(info->tickCount() == ticksBefore, qPrintable(context + "the countdown moved"));

            if (!frameOpen) {
                QVERIFY2(!forms().isLoaded(kFrame), qPrintable(context + "the frame is back"));
                if (monkey.gameWindows().isEmpty()) {
                    // Nothing left on screen: the program is over; start it again.
                    unloadEveryWindow();
                    startProgramAndSettle();
                    frameOpen = true;
                    ++restarts;
                }
            }
        }
        // The run must have reached the rare paths too.
        if (actions >= kDefaultActions) {
            QVERIFY(monkey.gamesWon > 0);
            QVERIFY(countdownsEnded > 0);
        }
        qInfo("%d actions, %d restarts, %d countdowns ended, %d games won", actions, restarts,
              countdownsEnded, monkey.gamesWon);
    }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
