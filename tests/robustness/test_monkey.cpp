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

int ActionCount()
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
        StartProgramAndSettle();
        bool frameOpen = true;
        int restarts = 0;
        int countdownsEnded = 0;
        const int actions = ActionCount();
        for (int step = 0; step < actions; ++step) {
            // What each game held, so that an action aimed elsewhere can be
            // seen to leave it alone.
            std::map<QString, std::pair<QPointer<GameWindow>, GameState>> before;
            for (GameWindow* window : monkey.GameWindows())
                before[window->Name()] = {window, StateOf(*window)};
            auto* info = forms().find<shell::frminfo>(QStringLiteral("frminfo"));
            const int ticksBefore = info ? info->TickCount() : -1;

            bool ticked = false;
            if (info && frameOpen && monkey.Chance(0.04)) {
                // A burst of the info screen's clock.
                ticked = true;
                monkey.target = nullptr;
                monkey.description = QStringLiteral("tick the countdown");
                const int endsBefore = Ends();
                const int burst = 1 + monkey.Below(40);
                for (int tick = 0; tick < burst && !platform::ProgramEnd::ended(); ++tick)
                    info->Timer1_Timer();
                if (platform::ProgramEnd::ended()) {
                    ++countdownsEnded;
                    QCOMPARE(Ends(), endsBefore + 1);
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName() + " outlived the end"));
                    UnloadEveryWindow();
                    StartProgramAndSettle();
                    frameOpen = true;
                    ++restarts;
                    continue;
                }
                QCOMPARE(Ends(), endsBefore);
            } else if (frameOpen && monkey.Chance(0.004)) {
                // The main window closed: the shell goes, the games stay.
                monkey.target = nullptr;
                monkey.description = QStringLiteral("close the main window");
                forms().find(kFrame)->close();
                frameOpen = false;
            } else {
                monkey.Act(frameOpen);
            }
            Settle();

            const QString context = QStringLiteral("step %1 (%2): ").arg(step).arg(monkey.description);
            const QString wrong = CheckProgram();
            QVERIFY2(wrong.isEmpty(), qPrintable(context + wrong));

            for (const auto& [name, entry] : before) {
                GameWindow* window = entry.first;
                if (!window || window == monkey.target || FindGame(name) != window)
                    continue;
                QVERIFY2(StateOf(*window) == entry.second || FreshlyDealt(*window),
                         qPrintable(context + name + " lost its game"));
            }
            info = forms().find<shell::frminfo>(QStringLiteral("frminfo"));
            if (info && ticksBefore >= 0 && !ticked)
                QVERIFY2(info->TickCount() == ticksBefore, qPrintable(context + "the countdown moved"));

            if (!frameOpen) {
                QVERIFY2(!forms().isLoaded(kFrame), qPrintable(context + "the frame is back"));
                if (monkey.GameWindows().isEmpty()) {
                    // Nothing left on screen: the program is over; start it again.
                    UnloadEveryWindow();
                    StartProgramAndSettle();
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
