// The program on a real X display with a window manager: which window is
// active after each way the focus moves (a click, the taskbar, the program's
// own request, another program), and how often a game window deals. The
// steps follow one child's session on one running program, so they run in
// the order written and each starts where the one before left off.

#include "shell_test_support.h"
#include "x11_desktop.h"

#include "game/game_variants.h"
#include "game/game_window.h"
#include "platform/button.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/label.h"

#include <QApplication>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

using game::GameWindow;
using platform::Form;
using platform::Forms;
using CardCondition = game::MemoryGame::CardCondition;

namespace {

Forms& forms() { return Forms::Instance(); }

QMap<QString, int>& activations()
{
    static QMap<QString, int> counts;
    return counts;
}

// The program's own game window, counting its Activate events.
class CountedGameWindow : public GameWindow {
public:
    using GameWindow::GameWindow;
    void Form_Activate() override
    {
        ++activations()[Name()];
        GameWindow::Form_Activate();
    }
};

void registerCountedGameWindows()
{
    for (const game::GameVariant* variant : game::AllVariants())
        forms().Register(QString::fromLatin1(variant->name), [variant] { return new CountedGameWindow(*variant); });
}

GameWindow* gameWindow(const char* name) { return dynamic_cast<GameWindow*>(forms().Find(QString::fromLatin1(name))); }

Form& form(const char* name) { return *forms().Find(QString::fromLatin1(name)); }

QWidget& control(const Form& window, const char* name, int index = -1)
{
    return *window.FindControl(QString::fromLatin1(name), index)->Widget();
}

QString counter(const GameWindow& window) { return window.Get<platform::Label>("lblGuesses").Caption(); }

QString exitCaption(const GameWindow& window) { return window.Get<platform::Button>("cmdExit").Caption(); }

// A fresh deal as the child sees it: counter 0, every card down, a game on.
bool dealtAfresh(const GameWindow& window)
{
    const game::MemoryGame& game = window.Game();
    for (int slot = 0; slot < game.SlotCount(); ++slot)
        if (game.ConditionOf(slot) != CardCondition::Down ||
            window.Get<platform::Image>("imgHidden", slot).GetPicture() !=
                window.Get<platform::Image>("imgBack").GetPicture())
            return false;
    return counter(window) == QLatin1String("0") && game.InProgress() &&
           !window.Get<platform::Button>("cmdNew").isEnabled() && exitCaption(window) == QLatin1String("&Stop");
}

// Longer than any late report of a switch takes to arrive (the window
// manager and Qt answer within milliseconds), so an Activate too many shows
// up before the test looks.
constexpr int kQuietMs = 200;

// Waits until the window manager and Qt agree that window is the active
// one, then a quiet moment, and tells whether it still is.
bool settleOn(QWidget& window)
{
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    if (!QTest::qWaitFor([&] { return x11test::ActiveWindow() == window.winId(); }, 5000))
        return false;
    QTest::qWait(kQuietMs);
    return QApplication::activeWindow() == &window && x11test::ActiveWindow() == window.winId();
}

// A point of the main window's client area that neither a child window nor
// another top-level window covers.
QPoint bareClientPoint(Form& frame)
{
    QWidget* area = frame.MdiArea()->viewport();
    const QRect inner = area->rect().adjusted(20, 20, -20, -20);
    for (QPoint local : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        bool covered = false;
        for (QMdiSubWindow* sub : frame.MdiArea()->subWindowList())
            covered |= sub->isVisible() && sub->geometry().contains(local);
        for (QWidget* window : shelltest::VisibleTopLevelWindows())
            covered |= window != &frame && window->frameGeometry().contains(area->mapToGlobal(local));
        if (!covered)
            return area->mapToGlobal(local);
    }
    return {};
}

// The ways the focus moves to a window.
enum class Way { Click, Taskbar, ProgramRequest };

bool activate(QWidget& window, Way way, Form* frame = nullptr)
{
    switch (way) {
    case Way::Click:
        if (frame) {
            const QPoint point = bareClientPoint(*frame);
            return !point.isNull() && x11test::ClickAtScreen(point);
        }
        return x11test::Click(window);
    case Way::Taskbar:
        return x11test::ActivateFromTaskbar(window);
    case Way::ProgramRequest:
        window.windowHandle()->requestActivate();
        return true;
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class X11ActivationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        shelltest::RegisterWindows();
        registerCountedGameWindows();
        frame_ = &shelltest::StartProgram();
    }

    void cleanupTestCase() { shelltest::ResetProgram(); }

    void startsMaximisedWithTheWelcomeActive()
    {
        QTRY_VERIFY(frame_->windowState() & Qt::WindowMaximized);
        QVERIFY(settleOn(*frame_));
        // The window manager maximised it: the frame fills the work area.
        QTRY_COMPARE(frame_->frameGeometry(), frame_->screen()->availableGeometry());
        QCOMPARE(x11test::TopmostWindow(), frame_->winId());
        Form& welcome = form("frmmecenaat1");
        QVERIFY(welcome.isVisible() && welcome.Outer()->isVisible());
        QVERIFY(shelltest::InsideClientArea(welcome));
        QCOMPARE(forms().ActiveForm(), &welcome);
        QCOMPARE(frame_->MdiArea()->activeSubWindow(), welcome.Outer());
    }

    void welcomeButtonLeadsToTheChooser()
    {
        QVERIFY(x11test::Click(control(form("frmmecenaat1"), "cmdkombinnen")));
        QTRY_VERIFY(forms().IsLoaded(QStringLiteral("frmSplash")));
        Form& chooser = form("frmSplash");
        QTRY_COMPARE(forms().ActiveForm(), &chooser);
        QVERIFY(settleOn(*frame_));
        QVERIFY(chooser.Outer()->isVisible());
        QVERIFY(!form("frmmecenaat1").Outer()->isVisible());
        QCOMPARE(frame_->MdiArea()->activeSubWindow(), chooser.Outer());
    }

    void muntOpensTheCoinsGameInFrontDealt()
    {
        QVERIFY(x11test::Click(control(form("frmSplash"), "cmdplus")));
        QTRY_VERIFY(gameWindow("frmmunten"));
        GameWindow& game = *gameWindow("frmmunten");
        QVERIFY(settleOn(game));
        QCOMPARE(x11test::TopmostWindow(), game.winId());
        QCOMPARE(forms().ActiveForm(), &game);
        QCOMPARE(activations().value(game.Name()), 1);
        QVERIFY(dealtAfresh(game));
    }

    // The window manager is asked for a title bar only: the Motif hints carry
    // decorations, and among them no minimise or maximise button.
    void gameWindowHasNoMinimiseOrMaximiseButton()
    {
        constexpr quint32 kDecorationsGiven = 0x2;
        constexpr quint32 kTitle = 0x8;
        constexpr quint32 kMinimise = 0x20;
        constexpr quint32 kMaximise = 0x40;
        const QList<quint32> hints = x11test::MotifHints(gameWindow("frmmunten")->winId());
        QVERIFY2(hints.size() >= 3, "no _MOTIF_WM_HINTS");
        QVERIFY(hints[0] & kDecorationsGiven);
        QVERIFY(hints[2] & kTitle);
        QVERIFY(!(hints[2] & (kMinimise | kMaximise)));
    }

    // Centred by its outer box, title bar and border included, as the rule
    // says: where it really stands on the screen.
    void gameWindowStandsWhereTheCentringRulePutsIt()
    {
        GameWindow& game = *gameWindow("frmmunten");
        const QRect outer = game.frameGeometry();
        const QRect screen = game.screen()->geometry();
        QVERIFY(outer.height() > game.height());
        const QPoint rule((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
        // Within a pixel: the first window framed reckons with the frame of
        // the maximised main window, which lacks the side borders.
        QVERIFY2((outer.topLeft() - rule).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("at %1, %2; the rule puts it at %3, %4")
                                .arg(outer.left()).arg(outer.top()).arg(rule.x()).arg(rule.y())));
    }

    void goingToTheMainWindowAndBackDealsAgain_data()
    {
        QTest::addColumn<Way>("away");
        QTest::addColumn<Way>("back");
        QTest::newRow("click on the main window, back through the taskbar") << Way::Click << Way::Taskbar;
        QTest::newRow("through the taskbar, back at the program's request") << Way::Taskbar << Way::ProgramRequest;
    }

    void goingToTheMainWindowAndBackDealsAgain()
    {
        QFETCH(Way, away);
        QFETCH(Way, back);
        GameWindow& game = *gameWindow("frmmunten");
        const int before = activations().value(game.Name());
        QVERIFY(x11test::Click(control(game, "imgHidden", 0)));
        QTRY_COMPARE(game.Game().ConditionOf(0), CardCondition::Turned);

        QVERIFY(activate(*frame_, away, frame_));
        QVERIFY(settleOn(*frame_));
        QCOMPARE(forms().ActiveForm(), &form("frmSplash"));
        // Leaving the game window does nothing to it.
        QCOMPARE(game.Game().ConditionOf(0), CardCondition::Turned);

        QVERIFY(activate(game, back));
        QVERIFY(settleOn(game));
        QCOMPARE(forms().ActiveForm(), &game);
        QCOMPARE(activations().value(game.Name()), before + 1);
        QVERIFY(dealtAfresh(game));
    }

    void comingBackFromAnotherProgramDealsNothing_data()
    {
        QTest::addColumn<Way>("away");
        QTest::addColumn<Way>("back");
        QTest::newRow("click on the other program, back through the taskbar") << Way::Click << Way::Taskbar;
        QTest::newRow("through the taskbar, back at the program's request") << Way::Taskbar << Way::ProgramRequest;
    }

    void comingBackFromAnotherProgramDealsNothing()
    {
        QFETCH(Way, away);
        QFETCH(Way, back);
        GameWindow& game = *gameWindow("frmmunten");
        const int before = activations().value(game.Name());
        QVERIFY(x11test::Click(control(game, "imgHidden", 0)));
        QTRY_COMPARE(game.Game().ConditionOf(0), CardCondition::Turned);
        const QString guesses = counter(game);

        // Another program's window: no window of ours, and it shows up
        // without taking the focus, so the way under test takes it.
        auto other = std::make_unique<QWidget>();
        other->setWindowTitle(QStringLiteral("Ander programma"));
        other->setAttribute(Qt::WA_ShowWithoutActivating);
        other->setGeometry(40, 40, 240, 160);
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));
        QVERIFY(activate(*other, away));
        QVERIFY(settleOn(*other));
        QCOMPARE(forms().ActiveForm(), &game);

        QVERIFY(activate(game, back));
        QVERIFY(settleOn(game));
        QCOMPARE(forms().ActiveForm(), &game);
        QCOMPARE(activations().value(game.Name()), before);
        QCOMPARE(game.Game().ConditionOf(0), CardCondition::Turned);
        QCOMPARE(counter(game), guesses);
        QVERIFY(game.Game().InProgress());
    }

    // Minimised through the window manager, the coins window comes back when
    // the child presses "munt" again: restored, in front, active, dealt afresh.
    void muntRestoresTheMinimisedCoinsWindow()
    {
        GameWindow& game = *gameWindow("frmmunten");
        const int before = activations().value(game.Name());
        QVERIFY(x11test::Click(control(game, "imgHidden", 0)));
        QTRY_COMPARE(game.Game().ConditionOf(0), CardCondition::Turned);
        QVERIFY(x11test::Minimise(game.winId()));
        QTRY_VERIFY(!x11test::IsViewable(game.winId()));
        QTRY_VERIFY(game.isMinimized());

        QVERIFY(x11test::Click(control(form("frmSplash"), "cmdplus")));
        QTRY_VERIFY(x11test::IsViewable(game.winId()));
        QVERIFY(settleOn(game));
        QVERIFY(!game.isMinimized());
        QCOMPARE(x11test::TopmostWindow(), game.winId());
        QCOMPARE(forms().ActiveForm(), &game);
        QCOMPARE(activations().value(game.Name()), before + 1);
        QVERIFY(dealtAfresh(game));
    }

    void stopThenUitClosesTheGameAndTheChooserIsActive()
    {
        QPointer<GameWindow> game = gameWindow("frmmunten");
        QVERIFY(x11test::Click(control(*game, "cmdExit")));
        QTRY_COMPARE(exitCaption(*game), QStringLiteral("&Uit"));
        QVERIFY(game->Get<platform::Button>("cmdNew").isEnabled());
        QVERIFY(x11test::Click(control(*game, "cmdExit")));
        QTRY_VERIFY(!forms().IsLoaded(QStringLiteral("frmmunten")));

        QVERIFY(settleOn(*frame_));
        QCOMPARE(x11test::TopmostWindow(), frame_->winId());
        Form& chooser = form("frmSplash");
        QCOMPARE(forms().ActiveForm(), &chooser);
        QCOMPARE(frame_->MdiArea()->activeSubWindow(), chooser.Outer());
    }

    // The window system's report that the first window became active comes
    // after the second Show; it must not count as coming back to the first.
    void twoShowsInARowActivateEachOnce()
    {
        const int coinsBefore = activations().value(QStringLiteral("frmmunten"));
        const int notesBefore = activations().value(QStringLiteral("frmbiljet"));
        forms().Show(QStringLiteral("frmmunten"));
        forms().Show(QStringLiteral("frmbiljet"));
        GameWindow& coins = *gameWindow("frmmunten");
        GameWindow& notes = *gameWindow("frmbiljet");

        QVERIFY(settleOn(notes));
        QCOMPARE(x11test::TopmostWindow(), notes.winId());
        QCOMPARE(forms().ActiveForm(), &notes);
        QCOMPARE(activations().value(coins.Name()), coinsBefore + 1);
        QCOMPARE(activations().value(notes.Name()), notesBefore + 1);
        QVERIFY(dealtAfresh(coins));
        QVERIFY(dealtAfresh(notes));
    }

private:
    QPointer<Form> frame_;
};

QTEST_MAIN(X11ActivationTest)
#include "test_x11_activation.moc"
