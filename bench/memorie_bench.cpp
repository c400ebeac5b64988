// One measurement per process, so that every start is cold. scripts/bench
// runs it many times, natively for wall time and memory and under callgrind
// for instruction counts, and forms ratios against the bare Qt baseline.
//
//   memorie_bench start-bare         a maximised QMainWindow with a menu bar, to its first paint
//   memorie_bench start-memorie      the program's main window with the welcome screen, to its first paint
//   memorie_bench open-game          frmMemory opened in the running program, then closed and opened again
//   memorie_bench click-bare W H     repaints of a W x H QLabel showing the card back
//   memorie_bench click-memorie      card clicks on frmMemory, each with its synchronous repaint
//   memorie_bench session [games]    games opened, played and closed across the three game windows
//                                    (MEMORIE_BENCH_TRACE=1: memory every 500 games on stderr)
//
// Prints "<mode> key=value ...". The part of a mode that is measured runs
// inside measured(), which callgrind is told to count alone
// (--collect-atstart=no --toggle-collect=memorie_bench_measured); the start
// modes are counted whole, from process launch to the first paint, and end
// the process right there.

#include "game/game_window.h"
#include "game/game_windows_registry.h"
#include "platform/accessibility/accessibility.h"
#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "platform/controls/image.h"
#include "platform/pictures/pictures.h"
#include "shell/shell_windows_registry.h"
#include "windows/window_names.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

using game::GameWindow;
using platform::Forms;

// callgrind counts the instructions run inside this function only.
extern "C" [[gnu::noinline]] void memorie_bench_measured(const std::function<void()>& work)
{
    work();
    asm volatile("" ::: "memory");  // keeps the call a call
}

double measured(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    memorie_bench_measured(work);
    return timer.nsecsElapsed() / 1e6;
}

long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs the event loop until target, or a widget inside it, has received its
// first paint event (a window covered by its controls gets none itself); the
// paint pass that contains it is finished when this returns. Exits the
// process when nothing paints within a minute (callgrind is slow).
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* target) : target_(target) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    void waitForPaint()
    {
        QTimer deadline;
        deadline.setSingleShot(true);
        bool late = false;
        QObject::connect(&deadline, &QTimer::timeout, [&] { late = true; });
        deadline.start(60000);
        while (!painted_ && !late)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (!painted_) {
            std::fprintf(stderr, "memorie_bench: %s was never painted\n",
                         qPrintable(target_ ? target_->objectName() : QStringLiteral("a window")));
            std::_Exit(1);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && target_ && watched->isWidgetType() &&
            (watched == target_ || target_->isAncestorOf(static_cast<QWidget*>(watched))))
            painted_ = true;
        return false;
    }

private:
    QPointer<QWidget> target_;
    bool painted_ = false;
};

void waitForFirstPaint(QWidget* target) { FirstPaint(target).waitForPaint(); }

// Start-up ends at the first paint: the figures are printed and the process
// leaves at once, so that tearing down is not counted.
[[noreturn]] void reportStart(const char* mode)
{
    std::printf("%s painted_at=%.6f peak_kb=%ld\n", mode, monotonicSeconds(), statusKb("VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0);
}

void startMemorie()
{
    registerShellWindows();
    game::registerGameWindows();
    Forms::instance().start(names::MDIForm2);
    waitForFirstPaint(Forms::instance().find(names::frmmecenaat1));
}

// Empties the event queue, deferred deletes included.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

GameWindow& openGame(const QString& name)
{
    Forms::instance().Show(name);
    auto& window = *Forms::instance().find<GameWindow>(name);
    waitForFirstPaint(&window);
    return window;
}

platform::Image& slotImage(const GameWindow& window, int slot)
{
    return window.control<platform::Image>(QStringLiteral("imgHidden"), slot);
}

platform::Button& buttonOf(const GameWindow& window, const char* name)
{
    return window.control<platform::Button>(QString::fromLatin1(name));
}

// Closes a game window the way the child does: Stop if a game runs, then Uit.
void closeGame(GameWindow& window)
{
    if (window.game().InProgress())
        QTest::mouseClick(&buttonOf(window, "cmdExit"), Qt::LeftButton);
    QTest::mouseClick(&buttonOf(window, "cmdExit"), Qt::LeftButton);
    settle();
}

int openGameTwice()
{
    startMemorie();
    const QString name = QStringLiteral("frmMemory");
    const int decodesBefore = platform::decodeCount();
    GameWindow* window = nullptr;
    const double firstMs = measured([&] { window = &openGame(name); });
    const int firstDecodes = platform::decodeCount() - decodesBefore;
    closeGame(*window);
    const int decodesBetween = platform::decodeCount();
    QElapsedTimer timer;
    timer.start();
    window = &openGame(name);
    const double secondMs = timer.nsecsElapsed() / 1e6;
    std::printf("open-game first_ms=%.3f first_decodes=%d second_ms=%.3f second_decodes=%d\n", firstMs,
                firstDecodes, secondMs, platform::decodeCount() - decodesBetween);
    return 0;
}

constexpr int kClicks = 400;

int clickMemorie()
{
    startMemorie();
    GameWindow& window = openGame(QStringLiteral("frmMemory"));
    const game::MemoryGame& game = window.game();
    double ms = 0;
    int next = 0;
    for (int i = 0; i < kClicks; ++i) {
        // A won game ignores its cards: start the next one, unmeasured.
        if (!game.InProgress()) {
            QTest::mouseClick(&buttonOf(window, "cmdNew"), Qt::LeftButton);
            settle();
        }
        // Every measured click turns a card: the next one lying face down,
        // stepping through the board so that misses and pairs both come.
        do
            next = (next + 5) % game.SlotCount();
        while (game.conditionOf(next) != game::MemoryGame::CardCondition::Down);
        platform::Image& slot = slotImage(window, next);
        ms += measured([&] { QTest::mouseClick(&slot, Qt::LeftButton); });
        // What the click left for later (the cards of a miss turned back,
        // the counter) is painted outside the measurement.
        settle();
    }
    const QSize size = slotImage(window, 0).size();
    std::printf("click-memorie clicks=%d ms=%.3f slot=%dx%d\n", kClicks, ms, size.width(), size.height());
    return 0;
}

int clickBare(QSize size)
{
    QWidget window;
    window.resize(size + QSize(40, 40));
    auto* label = new QLabel(&window);
    label->setGeometry(QRect(QPoint(20, 20), size));
    const QPixmap back = *platform::loadPicture(QStringLiteral("CardBack"));
    label->setPixmap(back.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    window.show();
    waitForFirstPaint(label);
    double ms = 0;
    for (int i = 0; i < kClicks; ++i) {
        ms += measured([&] { label->repaint(); });
        settle();
    }
    std::printf("click-bare clicks=%d ms=%.3f\n", kClicks, ms);
    return 0;
}

// The first other slot holding a card with (or without) slot's face.
int slotWith(const GameWindow& window, int slot, bool sameFace)
{
    const game::MemoryGame& game = window.game();
    for (int other = 0; other < game.SlotCount(); ++other)
        if (other != slot && (game.dealtFace(other) == game.dealtFace(slot)) == sameFace)
            return other;
    return -1;
}

void clickSlot(const GameWindow& window, int slot) { QTest::mouseClick(&slotImage(window, slot), Qt::LeftButton); }

void playToTheWin(const GameWindow& window)
{
    const game::MemoryGame& game = window.game();
    for (int slot = 0; slot < game.SlotCount(); ++slot) {
        if (game.conditionOf(slot) != game::MemoryGame::CardCondition::Down)
            continue;
        clickSlot(window, slot);
        clickSlot(window, slotWith(window, slot, true));
        settle();
    }
}

void playAMissAndAPair(const GameWindow& window)
{
    clickSlot(window, 0);
    clickSlot(window, slotWith(window, 0, false));
    settle();
    clickSlot(window, 0);
    clickSlot(window, slotWith(window, 0, true));
    settle();
}

// Resident memory once the allocator has handed back what it keeps free for
// reuse: what the program holds, not where glibc's heap happens to end.
long residentKb()
{
    malloc_trim(0);
    return statusKb("VmRSS:");
}

// A long session of a child at the chooser: the three games in turn, each
// opened, played to the win (even games) or played a little and stopped (odd
// ones), and closed.
int session(int games)
{
    startMemorie();
    const QStringList names{QStringLiteral("frmMemory"), QStringLiteral("frmmunten"), QStringLiteral("frmbiljet")};
    // Warm-up: every window has been opened, painted and closed a few times,
    // so that every picture is decoded and every cache is filled.
    constexpr int kWarmUp = 300;
    long residentAfterWarmUp = 0;
    int decodesAfterWarmUp = 0;
    int won = 0;
    QElapsedTimer timer;
    timer.start();
    for (int g = 0; g < games; ++g) {
        if (g % 500 == 0 && qEnvironmentVariableIsSet("MEMORIE_BENCH_TRACE"))
            std::fprintf(stderr, "game %d: %ld kB resident, %zu kB allocated\n", g, residentKb(),
                         mallinfo2().uordblks / 1024);
        if (g == kWarmUp) {
            residentAfterWarmUp = residentKb();
            decodesAfterWarmUp = platform::decodeCount();
        }
        GameWindow& window = openGame(names[g % names.size()]);
        if (g % 2 == 0)
            playToTheWin(window);
        else
            playAMissAndAPair(window);
        const game::MemoryGame& game = window.game();
        won += !game.InProgress() && game.PairsLeft() == 0;
        closeGame(window);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("session games=%d won=%d seconds=%.1f rss_after_warmup_kb=%ld rss_end_kb=%ld "
                "decodes_after_warmup=%d decodes_end=%d pictures=%d\n",
                games, won, seconds, residentAfterWarmUp, residentKb(), decodesAfterWarmUp,
                platform::decodeCount(), int(platform::allPictureNames().size()));
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: memorie_bench start-bare|start-memorie|open-game|click-memorie|"
                         "click-bare W H|session [games]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    QApplication app(argc, argv);
    // The program's own start, as app/main.cpp does it; the baselines are bare Qt.
    if (!mode.endsWith(QLatin1String("-bare"))) {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        platform::enableAccessibility();
    }
    if (mode == QLatin1String("start-bare")) {
        // The smallest window that shows text: it pays for the font database
        // as every window with a caption does.
        QMainWindow window;
        QMenuBar* menu = window.menuBar();
        menu->addMenu(QStringLiteral("OPENEN "));
        window.showMaximized();
        waitForFirstPaint(menu);
        reportStart("start-bare");
    }
    if (mode == QLatin1String("start-memorie")) {
        startMemorie();
        reportStart("start-memorie");
    }
    int status = 0;
    if (mode == QLatin1String("open-game"))
        status = openGameTwice();
    else if (mode == QLatin1String("click-memorie"))
        status = clickMemorie();
    else if (mode == QLatin1String("click-bare") && argc == 4)
        status = clickBare(QSize(std::atoi(argv[2]), std::atoi(argv[3])));
    else if (mode == QLatin1String("session"))
        status = session(argc > 2 ? std::atoi(argv[2]) : 10000);
    else
        return usage();
    std::fflush(stdout);
    // Tearing down is no part of any figure.
    std::_Exit(status);
}
