/*
 * Shared fixture and helpers for the robustness tests: the window names, a Qt message handler, and
 * routines to start the program, let it settle and inspect its windows. initTestCase registers the
 * windows and installs the handler once; init empties the collected messages before each test, and
 * cleanup resets the program and then fails on any warning gathered, so messages raised while
 * tearing down also count. checkProgram and checkGameWindow compare what is on screen with the
 * game and window state, returning an empty string when all agree or a text describing the first
 * disagreement. settle flushes posted events and deferred deletions and parks frminfo's timer at
 * kNeverMs so it never ticks by itself.
 */
#include "robustness.h"

#include "deal.h"
#include "program.h"
#include "windows.h"
#include "platform/controls/menu.h"
#include "platform/controls/progressbar.h"
#include "platform/controls/timer.h"
#include "shell/frminfo.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>

#include <set>

namespace testsupport {

const QStringList kGameNames{QStringLiteral("frmMemory"), QStringLiteral("frmmunten"),
                             QStringLiteral("frmbiljet")};
// These children must live in sub-windows of the frame: checkProgram rejects them as top-level
// windows or while the frame is not loaded.
const QStringList kChildNames{QStringLiteral("frmmecenaat1"), QStringLiteral("frmSplash"),
                              QStringLiteral("frminfo")};
const QString kFrame = QStringLiteral("MDIForm2");
// Seven names: three games, three children and the frame.
const QStringList kAllNames = kGameNames + kChildNames + QStringList{kFrame};

namespace {

// Warnings Qt gives for a click nobody takes (a label, a disabled button) or
// for what the offscreen platform cannot do are expected; anything else is
// collected and fails the test.
QStringList unexpectedMessages;
// Kept so messages still reach the handler that was installed before.
QtMessageHandler previousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and info messages pass; warnings and worse are collected unless they carry one of the
    // two expected texts.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !message.contains(QLatin1String("not accepted by receiving widget")) &&
        !message.contains(QLatin1String("This plugin does not support")))
        unexpectedMessages.append(message);
    // Every message is forwarded, collected or not.
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

void ProgramFixture::initTestCase()
{
    registerWindows();
    previousHandler = qInstallMessageHandler(collectMessages);
}

void ProgramFixture::init() { unexpectedMessages.clear(); }

void ProgramFixture::cleanup()
{
    // The program is reset before the check, so warnings caused by resetting fail the test too.
    resetProgram();
    QVERIFY2(unexpectedMessages.isEmpty(), qPrintable(unexpectedMessages.join(QLatin1Char('\n'))));
}

GameWindow* findGame(const QString& name) { return forms().find<GameWindow>(name); }

platform::Button& buttonOf(const Form& window, const char* name)
{
    return window.control<platform::Button>(QString::fromLatin1(name));
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are only run when asked for by type outside the event loop, so windows
    // released with deleteLater are really gone afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Form* info = forms().find(QStringLiteral("frminfo"))) {
        auto& timer = info->control<platform::Timer>(QStringLiteral("Timer1"));
        // frminfo may have been loaded during this settle, so its timer is parked again after
        // every settle.
        if (timer.interval() != kNeverMs)
            timer.setInterval(kNeverMs);
    }
}

void startProgramAndSettle()
{
    forms().start(kFrame);
    settle();
}

void goToChooser()
{
    forms().find(kFrame)->control<platform::Menu>(QStringLiteral("aftrek2")).trigger();
    settle();
}

// Delegates to otherFaceOf on the window's game.
int mismatchOf(const GameWindow& window, int slot) { return otherFaceOf(window.game(), slot); }

// Fresh means no guesses, a game in progress, all pairs still to find, a counter reading "0" and
// every card face down; any one difference returns false.
bool freshlyDealt(const GameWindow& window)
{
    const game::MemoryGame& game = window.game();
    if (game.Guesses() != 0 || !game.InProgress() || game.PairsLeft() != game.PairCount() ||
        counterText(window) != QLatin1String("0"))
        return false;
    for (int slot = 0; slot < game.SlotCount(); ++slot)
        if (game.conditionOf(slot) != Condition::Down)
            return false;
    return true;
}

// A snapshot of the guess count, pick step, running flag and, per slot, the shown face and the
// dealt face, for comparing before and after an action.
GameState stateOf(const GameWindow& window)
{
    const game::MemoryGame& game = window.game();
    GameState state{game.Guesses(), game.PickStep(), game.InProgress(), {}, {}};
    for (int slot = 0; slot < game.SlotCount(); ++slot) {
        state.faces.push_back(game.faceOnSlot(slot));
        state.dealt.push_back(game.dealtFace(slot));
    }
    return state;
}

// For an MDI frame this gives the form in its active, visible sub-window; otherwise, or when there
// is none, the named form itself, or null if it is not loaded.
Form* activeWithin(const QString& name)
{
    Form* form = forms().find(name);
    if (form && form->kind() == platform::FormKind::MdiFrame)
        if (QMdiSubWindow* sub = form->mdiArea()->activeSubWindow(); sub && sub->isVisible())
            return qobject_cast<Form*>(sub->widget());
    return form;
}

bool showing(const QString& name)
{
    Form* form = forms().find(name);
    // A form counts as showing only when both it and its outer window are visible.
    return form && form->isVisible() && form->outer()->isVisible();
}

QString checkGameWindow(const GameWindow& window)
{
    const game::MemoryGame& game = window.game();
    const QString name = window.Name();
    if (counterText(window) != QString::number(game.Guesses()))
        return name +
               QStringLiteral(": counter shows %1, the game holds %2").arg(counterText(window)).arg(game.Guesses());
    // cmdNew must be enabled exactly when no game is running.
    if (buttonOf(window, "cmdNew").isEnabled() == game.InProgress())
        return name + QStringLiteral(": cmdNew enabled while a game runs, or disabled while none does");
    const QString exit = buttonOf(window, "cmdExit").text();
    if (exit != (game.InProgress() ? QLatin1String("&Stop") : QLatin1String("&Uit")))
        return name + QStringLiteral(": exit button reads %1").arg(exit);
    if (!window.isWindow() || !window.isVisible())
        return name + QStringLiteral(": loaded but not a visible window of its own");

    const platform::Picture back = window.control<platform::Image>(QStringLiteral("imgBack")).picture();
    const int pairs = game.PairCount();
    // Faces are counted per slot, and each face from 0 to PairCount() - 1 must lie on exactly two
    // slots.
    std::vector<int> dealtCount(size_t(pairs), 0);
    int found = 0;
    int turned = 0;
    for (int slot = 0; slot < game.SlotCount(); ++slot) {
        const int face = game.dealtFace(slot);
        // The range check comes before the count, so an invalid face never indexes past
        // dealtCount.
        if (face < 0 || face >= pairs)
            return name + QStringLiteral(": slot %1 was dealt face %2").arg(slot).arg(face);
        ++dealtCount[size_t(face)];
        const Condition condition = game.conditionOf(slot);
        // Face-down cards must show the same picture as imgBack; any other card must show the
        // imgChoice picture for its dealt face.
        const platform::Picture expected =
            condition == Condition::Down
                ? back
                : window.control<platform::Image>(QStringLiteral("imgChoice"), face).picture();
        if (slotImage(window, slot).picture() != expected)
            return name + QStringLiteral(": slot %1 shows the wrong picture").arg(slot);
        if (!slotImage(window, slot).isVisible())
            return name + QStringLiteral(": slot %1 is hidden").arg(slot);
        found += condition == Condition::Found;
        turned += condition == Condition::Turned;
    }
    for (int face = 0; face < pairs; ++face)
        if (dealtCount[size_t(face)] != 2)
            return name + QStringLiteral(": face %1 lies on %2 slots").arg(face).arg(dealtCount[size_t(face)]);
    // Two found cards per found pair: e.g. 8 pairs with 3 left need 10 cards found.
    if (found != 2 * (pairs - game.PairsLeft()))
        return name + QStringLiteral(": %1 cards found with %2 pairs left").arg(found).arg(game.PairsLeft());
    // A stopped game keeps its lone turned card face up, so one may be left.
    if (turned > 1)
        return name + QStringLiteral(": %1 cards turned alone").arg(turned);
    if (game.Guesses() < 0)
        return name + QStringLiteral(": negative counter");
    return {};
}

QString checkProgram()
{
    // Only the windows we own may be on screen: no message box, no stray window.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        auto* form = qobject_cast<Form*>(widget);
        // A visible top-level window must be the loaded instance of the frame or of a game; any
        // other widget, including a child form or a second copy, is stray.
        if (!form || (form->Name() != kFrame && !kGameNames.contains(form->Name())) ||
            forms().find(form->Name()) != form)
            return QStringLiteral("stray window on screen: %1 (%2)")
                .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
    }
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return QStringLiteral("a modal or popup window is open");

    // One instance per name, and that instance is the loaded one.
    for (const QString& name : kGameNames) {
        int instances = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<GameWindow*>(widget) && widget->objectName() == name)
                ++instances;
        // Hidden copies count too: at most one instance of a loaded game, none of an unloaded one.
        if (instances > (forms().isLoaded(name) ? 1 : 0))
            return QStringLiteral("%1 instances of %2 alive").arg(instances).arg(name);
        if (GameWindow* window = findGame(name))
            if (QString wrong = checkGameWindow(*window); !wrong.isEmpty())
                return wrong;
    }

    if (Form* frame = forms().find(kFrame)) {
        if (!frame->isVisible())
            return QStringLiteral("the frame is loaded but not on screen");
        // Every child sub-window belongs to a loaded child, once each.
        std::set<QString> seen;
        // Each sub-window must hold a loaded child form, and no name may appear twice.
        for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList()) {
            auto* child = qobject_cast<Form*>(sub->widget());
            if (!child || forms().find(child->Name()) != child || !seen.insert(child->Name()).second)
                return QStringLiteral("a sub-window without its own loaded child");
        }
        // Every loaded child must have one of those sub-windows.
        for (const QString& name : kChildNames)
            if (forms().isLoaded(name) && !seen.count(name))
                return name + QStringLiteral(" is loaded outside the frame");
    } else {
        for (const QString& name : kChildNames)
            if (forms().isLoaded(name))
                return name + QStringLiteral(" is loaded without the frame");
    }

    // The countdown must lie between 0 and kTicks, and the progress bar must equal it or be 0.
    if (auto* info = forms().find<shell::frminfo>(QStringLiteral("frminfo"))) {
        const int ticks = info->tickCount();
        if (ticks < 0 || ticks > shell::frminfo::kTicks)
            return QStringLiteral("the countdown stands at %1").arg(ticks);
        // Activation empties the bar until the next tick.
        const double bar = info->control<platform::ProgressBar>(QStringLiteral("ProgressBar1")).value();
        if (bar != ticks && bar != 0)
            return QStringLiteral("the progress bar shows %1 at tick %2").arg(bar).arg(ticks);
    }

    // The active form must be the loaded instance of its name.
    if (Form* active = forms().activeForm())
        if (forms().find(active->Name()) != active)
            return QStringLiteral("the active window %1 is not loaded").arg(active->Name());
    return {};
}

// The press and release are posted rather than sent, so the click only happens when events are
// next processed, e.g. in settle(); postEvent takes ownership of each event allocated here. The
// release carries no held buttons, since none remains down after it.
void postClick(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            widget, new QMouseEvent(type, centre, global, Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                    Qt::NoModifier));
}

}  // namespace testsupport
