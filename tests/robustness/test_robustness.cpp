// The whole program under abuse: random clicks everywhere, windows switched
// faster than the window system can follow, a guess counter pushed past its
// range and a window that unloads itself with more clicks queued for it. It
// must stay alive and every window must keep showing what its game holds.

#include "game/game_window.h"
#include "deal.h"
#include "windows.h"
#include "game/game_windows_registry.h"
#include "platform/button.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/progressbar.h"
#include "platform/timer.h"
#include "shell/frminfo.h"
#include "shell/shell_windows_registry.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <cstdlib>
#include <limits>
#include <random>
#include <set>

using game::GameWindow;
using platform::Form;
using platform::Forms;
using Condition = game::MemoryGame::CardCondition;

namespace {

// These are the names the forms registry uses for the game windows; FindGame, the checks and the
// random child look each one up by name.
const QStringList kGameNames{QStringLiteral("frmMemory"), QStringLiteral("frmmunten"),
                             QStringLiteral("frmbiljet")};
// These child windows live in the frame's MDI area. CheckProgram allows them to be loaded only
// while the frame is loaded, and only inside it.
const QStringList kChildNames{QStringLiteral("frmmecenaat1"), QStringLiteral("frmSplash"),
                              QStringLiteral("frminfo")};
// This is the MDI frame that StartProgram starts the program from.
const QString kFrame = QStringLiteral("MDIForm2");
// While the frame is open, the random child may Show any of these names.
const QStringList kAllNames = kGameNames + kChildNames + QStringList{kFrame};

// The info screen's own clock would end the program at a moment of its
// choosing; the tests tick it themselves, so its interval is pushed out of
// reach.
constexpr int kNeverMs = std::numeric_limits<int>::max();

// Program ends counted by the end handler from initTestCase and reset to zero before each test.
// The tests compare it before and after an action.
int ends = 0;

// Every helper here reaches the windows through this single registry.
Forms& forms() { return Forms::Instance(); }

// Warnings Qt gives for a click nobody takes (a label, a disabled button) or
// for what the offscreen platform cannot do are expected; anything else is
// collected and fails the test.
QStringList unexpectedMessages;
// The handler installed before collectMessages; each message is still passed on to it after being
// checked.
QtMessageHandler previousHandler = nullptr;

// Debug and info messages always pass. A warning or worse that matches neither expected text is
// kept, and cleanup fails the test if any were kept.
void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !message.contains(QLatin1String("not accepted by receiving widget")) &&
        !message.contains(QLatin1String("This plugin does not support")))
        unexpectedMessages.append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

// Returns null when nothing is loaded under the name, or when the loaded form is not a game
// window.
GameWindow* FindGame(const QString& name) { return dynamic_cast<GameWindow*>(forms().Find(name)); }

// Returns the card image at index slot of the imgHidden control array.
platform::Image& Slot(const GameWindow& window, int slot)
{
    return window.Get<platform::Image>(QStringLiteral("imgHidden"), slot);
}

platform::Button& ButtonOf(const Form& window, const char* name)
{
    return window.Get<platform::Button>(QString::fromLatin1(name));
}

// Returns the guess counter label's text, which the checks compare as text with the game's own
// guess count.
QString Counter(const GameWindow& window)
{
    return window.Get<platform::Label>(QStringLiteral("lblGuesses")).Caption();
}

// processEvents delivers what is waiting, sendPostedEvents delivers what that posted in turn, and
// the DeferredDelete pass runs pending deletes so QPointers to unloaded windows turn null. Timer1
// is pushed out of reach on every call because the info screen may have been loaded anew since the
// last call.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Form* info = forms().Find(QStringLiteral("frminfo"))) {
        auto& timer = info->Get<platform::Timer>(QStringLiteral("Timer1"));
        if (timer.Interval() != kNeverMs)
            timer.setInterval(kNeverMs);
    }
}

// Runs in cleanup after each test, and wherever the program has ended or lost every window, before
// StartProgram starts it again.
void ResetProgram() { testsupport::UnloadEveryWindow(); }

void StartProgram()
{
    // Settled straight away so the start's queued events are delivered before the test acts.
    forms().Start(kFrame);
    Settle();
}

void GoToChooser()
{
    // Triggers the frame's aftrek2 menu action directly. Callers then use frmSplash straight away.
    forms().Find(kFrame)->Get<platform::Menu>(QStringLiteral("aftrek2")).Action()->trigger();
    Settle();
}

// A slot whose dealt face differs from that of slot.
int MismatchOf(const GameWindow& window, int slot) { return testsupport::OtherFaceOf(window.Game(), slot); }

// Used where a turn must find a pair; the tests then expect the slot to be Found.
int PartnerOf(const GameWindow& window, int slot) { return testsupport::PartnerOf(window.Game(), slot); }

// Whether the window shows a game just dealt: nothing turned, nothing found.
bool FreshlyDealt(const GameWindow& window)
{
    // Both the game and the counter label must read zero, so a label left over from the old game
    // also fails.
    const game::MemoryGame& game = window.Game();
    if (game.Guesses() != 0 || !game.InProgress() || game.PairsLeft() != game.PairCount() ||
        Counter(window) != QLatin1String("0"))
        return false;
    // Every card must be face down; a lone turned card or a found pair means the old game still
    // shows.
    for (int slot = 0; slot < game.SlotCount(); ++slot)
        if (game.ConditionOf(slot) != Condition::Down)
            return false;
    return true;
}

// What a game holds, to tell whether it survived an action aimed elsewhere.
struct GameState {
    // Snapshots from StateOf are compared with the defaulted ==, field by field, and both vectors
    // element by element.
    std::int16_t guesses;
    std::int16_t pickStep;
    bool inProgress;
    std::vector<std::int16_t> faces;
    std::vector<std::int16_t> dealt;
    bool operator==(const GameState&) const = default;
};

GameState StateOf(const GameWindow& window)
{
    const game::MemoryGame& game = window.Game();
    // faces and dealt start empty and get one entry per slot in slot order, so two snapshots of
    // the same game line up slot for slot.
    GameState state{game.Guesses(), game.PickStep(), game.InProgress(), {}, {}};
    for (int slot = 0; slot < game.SlotCount(); ++slot) {
        state.faces.push_back(game.FaceOnSlot(slot));
        state.dealt.push_back(game.DealtFace(slot));
    }
    return state;
}

// The window of the program that is active once the named one is in front:
// for the frame, the child active inside it.
Form* ActiveWithin(const QString& name)
{
    // For a frame whose active sub-window is missing or hidden, the frame itself is returned, as
    // for any other form.
    Form* form = forms().Find(name);
    if (form && form->Kind() == platform::FormKind::MdiFrame)
        if (QMdiSubWindow* sub = form->MdiArea()->activeSubWindow(); sub && sub->isVisible())
            return qobject_cast<Form*>(sub->widget());
    return form;
}

bool Showing(const QString& name)
{
    Form* form = forms().Find(name);
    // Both the form and the widget returned by Outer must be visible for the name to count as
    // showing.
    return form && form->isVisible() && form->Outer()->isVisible();
}

// Every check returns a description of what is wrong, or nothing.
QString CheckGameWindow(const GameWindow& window)
{
    const game::MemoryGame& game = window.Game();
    const QString name = window.Name();
    // Each check returns at the first fault it finds, so one call reports at most one fault.
    if (Counter(window) != QString::number(game.Guesses()))
        return name + QStringLiteral(": counter shows %1, the game holds %2").arg(Counter(window)).arg(game.Guesses());
    // cmdNew must be enabled exactly when no game runs, and comparing with == catches both wrong
    // cases at once.
    if (ButtonOf(window, "cmdNew").isEnabled() == game.InProgress())
        return name + QStringLiteral(": cmdNew enabled while a game runs, or disabled while none does");
    const QString exit = ButtonOf(window, "cmdExit").Caption();
    // The exit button must read &Stop while a game runs and &Uit otherwise.
    if (exit != (game.InProgress() ? QLatin1String("&Stop") : QLatin1String("&Uit")))
        return name + QStringLiteral(": exit button reads %1").arg(exit);
    if (!window.isWindow() || !window.isVisible())
        return name + QStringLiteral(": loaded but not a visible window of its own");

    // This is the picture every face-down slot must show.
    const platform::Picture back = window.Get<platform::Image>(QStringLiteral("imgBack")).GetPicture();
    const int pairs = game.PairCount();
    // Counts how many slots each face was dealt to, indexed 0 to pairs-1.
    std::vector<int> dealtCount(size_t(pairs), 0);
    int found = 0;
    int turned = 0;
    for (int slot = 0; slot < game.SlotCount(); ++slot) {
        const int face = game.DealtFace(slot);
        // The range check comes before the increment below, which would otherwise index outside
        // dealtCount.
        if (face < 0 || face >= pairs)
            return name + QStringLiteral(": slot %1 was dealt face %2").arg(slot).arg(face);
        ++dealtCount[size_t(face)];
        const Condition condition = game.ConditionOf(slot);
        // A face-down slot shows the back; a Turned or Found slot shows the imgChoice picture at
        // index face.
        const platform::Picture expected =
            condition == Condition::Down
                ? back
                : window.Get<platform::Image>(QStringLiteral("imgChoice"), face).GetPicture();
        if (Slot(window, slot).GetPicture() != expected)
            return name + QStringLiteral(": slot %1 shows the wrong picture").arg(slot);
        if (!Slot(window, slot).isVisible())
            return name + QStringLiteral(": slot %1 is hidden").arg(slot);
        found += condition == Condition::Found;
        turned += condition == Condition::Turned;
    }
    // Each face must lie on exactly two slots. For example, with 3 pairs a face on 3 slots forces
    // another face onto only 1 slot.
    for (int face = 0; face < pairs; ++face)
        if (dealtCount[size_t(face)] != 2)
            return name + QStringLiteral(": face %1 lies on %2 slots").arg(face).arg(dealtCount[size_t(face)]);
    // Found cards come in pairs: with 6 pairs and 2 left, exactly 2 × 4 = 8 cards must be Found.
    if (found != 2 * (pairs - game.PairsLeft()))
        return name + QStringLiteral(": %1 cards found with %2 pairs left").arg(found).arg(game.PairsLeft());
    // A stopped game keeps its lone turned card face up, so one may be left.
    if (turned > 1)
        return name + QStringLiteral(": %1 cards turned alone").arg(turned);
    // A counter that wrapped past its largest value would read negative here.
    if (game.Guesses() < 0)
        return name + QStringLiteral(": negative counter");
    return {};
}

QString CheckProgram()
{
    // Only the windows we own may be on screen: no message box, no stray window.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only what is on screen counts; hidden top-level widgets are skipped.
        if (!widget->isVisible())
            continue;
        auto* form = qobject_cast<Form*>(widget);
        // A visible top-level must be the frame or a game window, and the very instance loaded
        // under its name. A child shown as its own window fails, and so does a leftover instance.
        if (!form || (form->Name() != kFrame && !kGameNames.contains(form->Name())) ||
            forms().Find(form->Name()) != form)
            return QStringLiteral("stray window on screen: %1 (%2)")
                .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
    }
    // Any modal dialog or open popup, such as a message box or a menu, counts as a fault.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return QStringLiteral("a modal or popup window is open");

    // One instance per name, and that instance is the loaded one.
    for (const QString& name : kGameNames) {
        int instances = 0;
        // Hidden instances are counted as well.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<GameWindow*>(widget) && widget->objectName() == name)
                ++instances;
        // At most one instance may exist when the name is loaded, and none when it is not.
        if (instances > (forms().IsLoaded(name) ? 1 : 0))
            return QStringLiteral("%1 instances of %2 alive").arg(instances).arg(name);
        if (GameWindow* window = FindGame(name))
            if (QString wrong = CheckGameWindow(*window); !wrong.isEmpty())
                return wrong;
    }

    if (Form* frame = forms().Find(kFrame)) {
        // A loaded frame must be visible.
        if (!frame->isVisible())
            return QStringLiteral("the frame is loaded but not on screen");
        // Every child sub-window belongs to a loaded child, once each.
        std::set<QString> seen;
        // seen.insert's second member is false on a repeat, so two sub-windows for one child fail,
        // as does a sub-window holding an unloaded or unknown form.
        for (QMdiSubWindow* sub : frame->MdiArea()->subWindowList()) {
            auto* child = qobject_cast<Form*>(sub->widget());
            if (!child || forms().Find(child->Name()) != child || !seen.insert(child->Name()).second)
                return QStringLiteral("a sub-window without its own loaded child");
        }
        // Each loaded child must have a sub-window in the frame.
        for (const QString& name : kChildNames)
            if (forms().IsLoaded(name) && !seen.count(name))
                return name + QStringLiteral(" is loaded outside the frame");
    } else {
        // With the frame gone, no child may stay loaded.
        for (const QString& name : kChildNames)
            if (forms().IsLoaded(name))
                return name + QStringLiteral(" is loaded without the frame");
    }

    if (auto* info = dynamic_cast<shell::frminfo*>(forms().Find(QStringLiteral("frminfo")))) {
        // The countdown must lie between 0 and kTicks.
        const int ticks = info->TickCount();
        if (ticks < 0 || ticks > shell::frminfo::kTicks)
            return QStringLiteral("the countdown stands at %1").arg(ticks);
        // Activation empties the bar until the next tick.
        const double bar = info->Get<platform::ProgressBar>(QStringLiteral("ProgressBar1")).Value();
        // The bar must show the tick count, or 0 after activation emptied it.
        if (bar != ticks && bar != 0)
            return QStringLiteral("the progress bar shows %1 at tick %2").arg(bar).arg(ticks);
    }

    // The active form must be the instance loaded under its name.
    if (Form* active = forms().ActiveForm())
        if (forms().Find(active->Name()) != active)
            return QStringLiteral("the active window %1 is not loaded").arg(active->Name());
    return {};
}

// The random child: every action one thing a child (or the window system)
// can do to the program.
class Monkey {
public:
    // A fixed seed makes every run repeat the same actions, so the step number in a failure report
    // can be reproduced.
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    // Returns a value from 0 to n-1. n must be at least 1: callers return early on empty lists,
    // and ClickAnywhere uses max(1, …).
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // The list must not be empty.
    template <class T>
    T Pick(const QList<T>& list) { return list.at(Below(int(list.size()))); }

    // Loaded windows the child can see and click.
    QList<Form*> VisibleForms() const
    {
        // The frame is left out, so ClickControl and ClickAnywhere aim only at its children and at
        // game windows.
        QList<Form*> visible;
        for (const QString& name : kAllNames)
            if (Showing(name) && name != kFrame)
                visible.append(forms().Find(name));
        return visible;
    }

    // Includes every loaded game window, shown or not.
    QList<GameWindow*> GameWindows() const
    {
        QList<GameWindow*> games;
        for (const QString& name : kGameNames)
            if (GameWindow* window = FindGame(name))
                games.append(window);
        return games;
    }

    // The window aimed at (its state may change), or nullptr; the
    // description is for failure reports.
    GameWindow* target = nullptr;
    // Each action sets this for the failure message; it stays empty when the action found nothing
    // to do.
    QString description;
    // ClickCard raises this when its click ends a running game with no pairs left.
    int gamesWon = 0;

    // Out of 100: 50 card clicks, 16 control clicks, 10 clicks at random points, 6 button presses
    // (cmdExit in 60% of them), 3 menu triggers, 7 Shows, 4 activations, 2 closes, and the last 2
    // are card clicks again. With the frame closed, rolls 82–84 fall through to Show.
    void Act(bool frameOpen)
    {
        // Reset first, so an action that finds nothing to do leaves no stale target or description
        // behind.
        target = nullptr;
        description.clear();
        const int roll = Below(100);
        if (roll < 50)
            ClickCard();
        else if (roll < 66)
            ClickControl();
        else if (roll < 76)
            ClickAnywhere();
        else if (roll < 82)
            PressButton(Chance(0.6) ? "cmdExit" : "cmdNew");
        else if (roll < 85 && frameOpen) {
            description = QStringLiteral("menu &Basis");
            forms().Find(kFrame)->Get<platform::Menu>(QStringLiteral("aftrek2")).Action()->trigger();
        } else if (roll < 92) {
            // With the frame closed, only game windows are shown, since CheckProgram forbids a
            // child loaded without the frame.
            const QString name = frameOpen ? Pick(kAllNames) : Pick(kGameNames);
            description = QStringLiteral("Show ") + name;
            forms().Show(name);
        } else if (roll < 96)
            ActivateTopLevel();
        else if (roll < 98)
            CloseGameWindow();
        else
            ClickCard();
    }

    void ClickCard()
    {
        const QList<GameWindow*> games = GameWindows();
        if (games.isEmpty())
            return;
        // A child mostly keeps playing the same board, and often remembers
        // where the partner of a turned card lies, so that games are won too.
        GameWindow* window = games.contains(favourite_.data()) && Chance(0.9) ? favourite_.data() : Pick(games);
        favourite_ = window;
        const game::MemoryGame& game = window->Game();
        int slot = Below(game.SlotCount());
        // When the turn's first card is still up (PickStep 2 and Pick(1) Turned), 80% of second
        // clicks go to its partner and find the pair.
        if (game.PickStep() == 2 && game.ConditionOf(game.Pick(1)) == Condition::Turned && Chance(0.8))
            slot = PartnerOf(*window, game.Pick(1));
        target = window;
        description = QStringLiteral("click card %1 of %2").arg(slot).arg(window->Name());
        // Read before the click, so a win is counted only when this click ended a running game.
        const bool running = game.InProgress();
        QTest::mouseClick(&Slot(*window, slot), Qt::LeftButton);
        if (running && !game.InProgress() && game.PairsLeft() == 0)
            ++gamesWon;
    }

    void ClickControl()
    {
        const QList<Form*> visible = VisibleForms();
        if (visible.isEmpty())
            return;
        Form* form = Pick(visible);
        QList<platform::Control*> controls;
        // Only controls with a visible widget are candidates.
        for (int i = 0; i < form->ControlCount(); ++i)
            if (QWidget* widget = form->ControlAt(i)->Widget(); widget && widget->isVisible())
                controls.append(form->ControlAt(i));
        if (controls.isEmpty())
            return;
        platform::Control* control = Pick(controls);
        // This is null when the form is not a game window, so every game must then keep its state.
        target = dynamic_cast<GameWindow*>(form);
        description = QStringLiteral("click %1(%2) of %3").arg(control->Name()).arg(control->Index()).arg(form->Name());
        QTest::mouseClick(control->Widget(), Qt::LeftButton);
    }

    void ClickAnywhere()
    {
        const QList<Form*> visible = VisibleForms();
        if (visible.isEmpty())
            return;
        Form* form = Pick(visible);
        // max(1, …) keeps Below's range valid for a form of zero width or height.
        const QPoint point(Below(std::max(1, form->width())), Below(std::max(1, form->height())));
        // The deepest child at that point gets the click, with the point mapped into its own
        // coordinates; if no child is there, the form gets it.
        QWidget* hit = form->childAt(point);
        if (!hit)
            hit = form;
        target = dynamic_cast<GameWindow*>(form);
        description = QStringLiteral("click at %1,%2 of %3").arg(point.x()).arg(point.y()).arg(form->Name());
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(form, point));
    }

    void PressButton(const char* name)
    {
        const QList<GameWindow*> games = GameWindows();
        if (games.isEmpty())
            return;
        // Any loaded game window may be picked, hidden ones included.
        GameWindow* window = Pick(games);
        target = window;
        description = QStringLiteral("press %1 of %2").arg(QString::fromLatin1(name), window->Name());
        QTest::mouseClick(&ButtonOf(*window, name), Qt::LeftButton);
    }

    void ActivateTopLevel()
    {
        QList<QWidget*> windows;
        // Any visible top-level may be activated; target stays null, so no game may change because
        // of it.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                windows.append(widget);
        if (windows.isEmpty())
            return;
        QWidget* window = Pick(windows);
        description = QStringLiteral("activate ") + window->objectName();
        window->activateWindow();
    }

    void CloseGameWindow()
    {
        const QList<GameWindow*> games = GameWindows();
        if (games.isEmpty())
            return;
        GameWindow* window = Pick(games);
        target = window;
        description = QStringLiteral("close ") + window->Name();
        // Closed the way the window system closes it, not through cmdExit.
        window->close();
    }

private:
    std::mt19937 random_;
    // Held weakly, so an unloaded favourite shows as null instead of being used.
    QPointer<GameWindow> favourite_;
};

// A click that waits in the event queue behind whatever is already there.
void PostClick(QWidget* widget)
{
    // Press and release at the widget's centre are posted rather than sent, so they arrive only
    // when the queue reaches them. Qt takes ownership of each posted event.
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            widget, new QMouseEvent(type, centre, global, Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                    Qt::NoModifier));
}

// Runs shorter than this skip the rare-path checks at the end of monkey.
constexpr int kDefaultActions = 8000;

int ActionCount()
{
    bool ok = false;
    // An unset, unparsable or non-positive MEMORIE_MONKEY_ACTIONS falls back to the default.
    const int count = qEnvironmentVariableIntValue("MEMORIE_MONKEY_ACTIONS", &ok);
    return ok && count > 0 ? count : kDefaultActions;
}

}  // namespace

// Each test starts the program itself; cleanup unloads every window and fails on any unexpected Qt
// message.
class RobustnessTest : public QObject {
    Q_OBJECT

private:
    // Adds one data row per game window name.
    void variantColumn()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kGameNames)
            QTest::newRow(qPrintable(name)) << name;
    }

private slots:
    void initTestCase()
    {
        // Both registries must be filled before Start or Show can create a window by name.
        RegisterShellWindows();
        game::RegisterGameWindows();
        // Each program end raises ends, so a test can tell whether an action ended the program.
        forms().setEndHandler([] { ++ends; });
        // Installed once for the whole run; the previous handler is kept so messages still reach
        // it.
        previousHandler = qInstallMessageHandler(collectMessages);
    }

    void init()
    {
        // Both are reset for each test function and each data row.
        ends = 0;
        unexpectedMessages.clear();
    }

    void cleanup()
    {
        // Windows are unloaded first, so warnings caused by unloading also fail this test.
        ResetProgram();
        QVERIFY2(unexpectedMessages.isEmpty(), qPrintable(unexpectedMessages.join(QLatin1Char('\n'))));
    }

    void monkey()
    {
        Monkey monkey(20240611);
        StartProgram();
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
            auto* info = dynamic_cast<shell::frminfo*>(forms().Find(QStringLiteral("frminfo")));
            // -1 records that no info screen existed before the step.
            const int ticksBefore = info ? info->TickCount() : -1;

            bool ticked = false;
            // Ticks happen only while the frame is open, since the info screen lives inside it.
            if (info && frameOpen && monkey.Chance(0.04)) {
                // A burst of the info screen's clock.
                ticked = true;
                monkey.target = nullptr;
                monkey.description = QStringLiteral("tick the countdown");
                const int endsBefore = ends;
                // A burst is 1 to 40 ticks, and the loop stops at the tick that ends the program.
                const int burst = 1 + monkey.Below(40);
                for (int tick = 0; tick < burst && !forms().Ended(); ++tick)
                    info->Timer1_Timer();
                // An end must come from exactly one tick and leave no top-level visible. The
                // program is then reset and started again, and the checks below are skipped for
                // this step.
                if (forms().Ended()) {
                    ++countdownsEnded;
                    QCOMPARE(ends, endsBefore + 1);
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName() + " outlived the end"));
                    ResetProgram();
                    StartProgram();
                    frameOpen = true;
                    ++restarts;
                    continue;
                }
                // Without an end, the count must not have moved.
                QCOMPARE(ends, endsBefore);
            } else if (frameOpen && monkey.Chance(0.004)) {
                // The main window closed: the shell goes, the games stay.
                monkey.target = nullptr;
                monkey.description = QStringLiteral("close the main window");
                // Closing the frame directly must take its children with it and leave the game
                // windows; CheckProgram checks both.
                forms().Find(kFrame)->close();
                frameOpen = false;
            } else {
                monkey.Act(frameOpen);
            }
            // Settled first, so queued effects of the action have landed before the checks.
            Settle();

            const QString context = QStringLiteral("step %1 (%2): ").arg(step).arg(monkey.description);
            const QString wrong = CheckProgram();
            QVERIFY2(wrong.isEmpty(), qPrintable(context + wrong));

            for (const auto& [name, entry] : before) {
                GameWindow* window = entry.first;
                // Skipped: windows that were deleted, the window the action aimed at, and names
                // now held by a new instance.
                if (!window || window == monkey.target || FindGame(name) != window)
                    continue;
                // An untouched game must be unchanged, or freshly dealt, since a switch to it
                // deals anew.
                QVERIFY2(StateOf(*window) == entry.second || FreshlyDealt(*window),
                         qPrintable(context + name + " lost its game"));
            }
            // Looked up again, since the step may have unloaded or reloaded the info screen.
            info = dynamic_cast<shell::frminfo*>(forms().Find(QStringLiteral("frminfo")));
            // Only a tick burst may move the countdown.
            if (info && ticksBefore >= 0 && !ticked)
                QVERIFY2(info->TickCount() == ticksBefore, qPrintable(context + "the countdown moved"));

            if (!frameOpen) {
                // Show picks only game windows while the frame is closed, so nothing may bring the
                // frame back.
                QVERIFY2(!forms().IsLoaded(kFrame), qPrintable(context + "the frame is back"));
                if (monkey.GameWindows().isEmpty()) {
                    // Nothing left on screen: the program is over; start it again.
                    ResetProgram();
                    StartProgram();
                    frameOpen = true;
                    ++restarts;
                }
            }
        }
        // The run must have reached the rare paths too.
        if (actions >= kDefaultActions) {
            // Both counts rely on the fixed seed reaching a win and a countdown end within the
            // default number of steps.
            QVERIFY(monkey.gamesWon > 0);
            QVERIFY(countdownsEnded > 0);
        }
        // The log shows how often the rare paths ran.
        qInfo("%d actions, %d restarts, %d countdowns ended, %d games won", actions, restarts,
              countdownsEnded, monkey.gamesWon);
    }

    void fastSwitching()
    {
        // Seed 7; this test uses only Below, Chance and Pick, never Act.
        Monkey random(7);
        StartProgram();
        GoToChooser();
        // The targets are the game windows and the frame; showing the frame brings its active
        // child to the front.
        const QStringList targets = kGameNames + QStringList{kFrame};
        QString lastShown;
        for (int round = 0; round < 400; ++round) {
            const QString name = random.Pick(targets);
            GameWindow* window = FindGame(name);
            // Showing the already active window is not a switch and must not deal anew; a name
            // that is not loaded counts as a switch.
            const bool activates = forms().ActiveForm() != forms().Find(name) || !forms().Find(name);
            if (window && activates) {
                // One missed turn, so that a new deal shows.
                const int first = random.Below(window->Game().SlotCount());
                window->imgHidden_Click(first);
                // The missed turn leaves a guess on the counter, so a new deal is visible
                // afterwards.
                window->imgHidden_Click(MismatchOf(*window, first));
                QVERIFY(!FreshlyDealt(*window));
            }
            // Shown without settling, so the next Show often comes before the window system has
            // acted on this one.
            forms().Show(name);
            lastShown = name;
            window = FindGame(name);
            // Show must deal anew at once, before any queued event is delivered.
            if (window && activates)
                QVERIFY2(FreshlyDealt(*window), qPrintable(QStringLiteral("round %1: %2 kept its old game").arg(round).arg(name)));
            QCOMPARE(forms().ActiveForm(), ActiveWithin(name));
            // Settled on about 30% of rounds, so switches pile up in the queue between settles.
            if (random.Chance(0.3))
                Settle();
        }
        Settle();
        // The wait lets the window system's activation events arrive, and the next Settle delivers
        // them.
        QTest::qWait(50);
        Settle();
        QCOMPARE(forms().ActiveForm(), ActiveWithin(lastShown));
        // The registry's active form and Qt's active window must both agree with the last Show.
        QCOMPARE(QApplication::activeWindow(), forms().Find(lastShown));
        const QString wrong = CheckProgram();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Switching away from a game window must never hide it.
        for (const QString& name : kGameNames)
            QVERIFY(Showing(name));
    }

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
        StartProgram();
        GoToChooser();
        forms().Show(name);
        Settle();
        QPointer<GameWindow> window = FindGame(name);
        QVERIFY(window);
        const int first = 0;
        const int second = MismatchOf(*window, first);
        // 32767 + 3 = 32770 missed turns is three past the 16-bit limit, so a counter that wrapped
        // would read negative.
        constexpr int kTurns = std::numeric_limits<std::int16_t>::max() + 3;
        for (int turn = 0; turn < kTurns; ++turn) {
            window->imgHidden_Click(first);
            window->imgHidden_Click(second);
        }
        // Compared as text, so the label must show the stopped value too.
        QCOMPARE(Counter(*window), QStringLiteral("32767"));
        QVERIFY(window->Game().InProgress());
        QCOMPARE(CheckGameWindow(*window), QString());

        // A pair is still found after that.
        window->imgHidden_Click(first);
        window->imgHidden_Click(PartnerOf(*window, first));
        // Exactly one pair is found, while the counter stays at its limit.
        QCOMPARE(window->Game().PairsLeft(), window->Game().PairCount() - 1);
        QCOMPARE(window->Game().ConditionOf(first), Condition::Found);
        QCOMPARE(Counter(*window), QStringLiteral("32767"));
        QCOMPARE(CheckGameWindow(*window), QString());

        if (playToTheEnd) {
            // Partners found in this loop are Found by the time the loop reaches them, so each
            // pair is turned once.
            for (int slot = 0; slot < window->Game().SlotCount(); ++slot)
                if (window->Game().ConditionOf(slot) == Condition::Down) {
                    window->imgHidden_Click(slot);
                    window->imgHidden_Click(PartnerOf(*window, slot));
                }
            QCOMPARE(window->Game().PairsLeft(), std::int16_t(0));
            QVERIFY(!window->Game().InProgress());
        } else {
            // While the game runs, the exit button stops the game instead of unloading the window.
            QCOMPARE(ButtonOf(*window, "cmdExit").Caption(), QStringLiteral("&Stop"));
            QTest::mouseClick(&ButtonOf(*window, "cmdExit"), Qt::LeftButton);
        }
        QCOMPARE(ButtonOf(*window, "cmdExit").Caption(), QStringLiteral("&Uit"));
        QCOMPARE(Counter(*window), QStringLiteral("32767"));
        QCOMPARE(CheckGameWindow(*window), QString());

        // This press reads Uit and unloads the window; the QPointer turns null only after Settle
        // runs the deferred delete.
        QTest::mouseClick(&ButtonOf(*window, "cmdExit"), Qt::LeftButton);
        QVERIFY(!forms().IsLoaded(name));
        Settle();
        QVERIFY(window.isNull());
        QCOMPARE(CheckProgram(), QString());
    }

    void unloadWithClicksQueued_data() { variantColumn(); }

    // Uit unloads the window from inside its own click; the clicks already
    // queued for it, and one that opens the window anew, still arrive.
    void unloadWithClicksQueued()
    {
        QFETCH(QString, name);
        StartProgram();
        GoToChooser();
        forms().Show(name);
        Settle();
        QPointer<GameWindow> old = FindGame(name);
        QVERIFY(old);
        // The first press stops the game, so the next cmdExit press unloads the window.
        QTest::mouseClick(&ButtonOf(*old, "cmdExit"), Qt::LeftButton);  // Stop
        QCOMPARE(ButtonOf(*old, "cmdExit").Caption(), QStringLiteral("&Uit"));

        // Posted events arrive in order. Uit unloads the window, the card and button clicks then
        // reach a window that is going away, the chooser click loads a new one, and the last two
        // exit clicks are aimed at the old one's widgets.
        PostClick(&ButtonOf(*old, "cmdExit"));  // Uit
        for (int slot = 0; slot < old->Game().SlotCount(); slot += 3)
            PostClick(&Slot(*old, slot));
        PostClick(&ButtonOf(*old, "cmdNew"));
        PostClick(&Slot(*old, 1));
        // The chooser opens the window anew ...
        const char* chooserButton = name == QLatin1String("frmmunten")   ? "cmdplus"
                                    : name == QLatin1String("frmbiljet") ? "cmdmin"
                                                                         : "Command2";
        // Each game window is opened from its own chooser button.
        PostClick(&ButtonOf(*forms().Find(QStringLiteral("frmSplash")), chooserButton));
        // ... and the old window's exit button is pressed once more.
        PostClick(&ButtonOf(*old, "cmdExit"));
        PostClick(&ButtonOf(*old, "cmdExit"));

        // Two settles, so events posted while the first one delivers are handled by the second.
        Settle();
        Settle();
        QVERIFY(old.isNull());
        GameWindow* fresh = FindGame(name);
        // The old window's exit clicks must not reach the window opened anew under the same name.
        QVERIFY2(fresh, "the window opened anew was unloaded by the old one's clicks");
        QVERIFY(fresh->isVisible());
        // The new window must start with a fresh deal, not the stopped game.
        QVERIFY(FreshlyDealt(*fresh));
        QCOMPARE(CheckProgram(), QString());
    }

    // The main window closes with clicks, a menu choice and clock ticks for
    // its children still on their way: they reach windows that are gone.
    void frameClosedWithInputQueued()
    {
        StartProgram();
        GoToChooser();
        Form& chooser = *forms().Find(QStringLiteral("frmSplash"));
        // frmSplash's Command1 loads frminfo, whose Timer1 runs the countdown.
        PostClick(&ButtonOf(chooser, "Command1"));  // the info screen, with its clock
        Settle();
        QPointer<Form> info = forms().Find(QStringLiteral("frminfo"));
        QVERIFY(info);
        auto& timer = info->Get<platform::Timer>(QStringLiteral("Timer1"));
        // The clock is ticked by hand up to kTicks.
        for (int tick = 0; tick < shell::frminfo::kTicks; ++tick)
            static_cast<shell::frminfo&>(*info).Timer1_Timer();
        // The next tick would end the program; it is already due.
        timer.setInterval(1);
        // The 5 ms sleep makes the 1 ms timer due before the first Settle.
        QTest::qSleep(5);

        Form* frame = forms().Find(kFrame);
        // The close is queued ahead of the clicks, the menu choice and the due tick, so each of
        // them arrives after the frame is closing.
        QMetaObject::invokeMethod(frame, "close", Qt::QueuedConnection);
        PostClick(&ButtonOf(chooser, "Command1"));
        PostClick(&ButtonOf(chooser, "cmdplus"));
        PostClick(&ButtonOf(*forms().Find(QStringLiteral("frmmecenaat1")), "cmdkombinnen"));
        // The menu trigger is queued on the action as well, not called directly.
        QMetaObject::invokeMethod(frame->Get<platform::Menu>(QStringLiteral("aftrek2")).Action(), "trigger",
                                  Qt::QueuedConnection);
        Settle();
        Settle();

        // Closing the frame unloaded the info screen before its due tick fired.
        QVERIFY(info.isNull());
        QVERIFY(!forms().IsLoaded(kFrame));
        for (const QString& name : kChildNames)
            QVERIFY2(!forms().IsLoaded(name), qPrintable(name));
        // The due tick must not end the program once the info screen is gone.
        QCOMPARE(ends, 0);
        QCOMPARE(CheckProgram(), QString());
    }
};

// Generates main, which creates the QApplication the tests need.
QTEST_MAIN(RobustnessTest)
#include "test_robustness.moc"
