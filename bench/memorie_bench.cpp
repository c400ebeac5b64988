// One measurement per process, so that start-up is measured from a cold
// QApplication each time. bench/run calls it many times and forms ratios.
//
//   memorie_bench start-bare      a maximised empty QMainWindow (the baseline)
//   memorie_bench start-bare-menu the same with a menu bar, so with text
//   memorie_bench start-memorie   the real program's start window
//   memorie_bench clicks-bare     clicks on a plain button with an empty handler
//   memorie_bench clicks-memorie  clicks on the cards of a running game
//
// Prints "<mode> <milliseconds> <peak resident kB>".

#include "game/game_window.h"
#include "game/game_windows_registry.h"
#include "platform/accessibility.h"
#include "platform/button.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "shell/shell_windows_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

constexpr int kClicks = 2000;

double clicksBare()
{
    QPushButton button(QStringLiteral("knop"));
    int clicked = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicked; });
    button.show();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kClicks; ++i)
        QTest::mouseClick(&button, Qt::LeftButton);
    return timer.nsecsElapsed() / 1e6;
}

double clicksMemorie()
{
    auto& forms = platform::Forms::Instance();
    forms.Show(QStringLiteral("frmMemory"));
    auto& window = static_cast<game::GameWindow&>(*forms.Find(QStringLiteral("frmMemory")));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kClicks; ++i) {
        // A won game ignores its cards: start the next one instead.
        if (!window.Game().InProgress()) {
            QTest::mouseClick(&window.Get<platform::Button>(QStringLiteral("cmdNew")), Qt::LeftButton);
            continue;
        }
        auto& slot = window.Get<platform::Image>(QStringLiteral("imgHidden"), (i * 5) % 28);
        QTest::mouseClick(&slot, Qt::LeftButton);
    }
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    RegisterShellWindows();
    game::RegisterGameWindows();
    if (mode.endsWith(QLatin1String("memorie")))
        platform::EnableAccessibility();  // as main() does

    double ms = -1;
    if (mode == QLatin1String("start-bare")) {
        QMainWindow window;
        window.showMaximized();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        ms = clock.nsecsElapsed() / 1e6;
    } else if (mode == QLatin1String("start-bare-menu")) {
        // The smallest window that shows text: it pays for the font database
        // as every window with a caption does.
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("OPENEN "));
        window.showMaximized();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        ms = clock.nsecsElapsed() / 1e6;
    } else if (mode == QLatin1String("start-memorie")) {
        platform::Forms::Instance().Start(QStringLiteral("MDIForm2"));
        if (!QTest::qWaitForWindowExposed(platform::Forms::Instance().Find(QStringLiteral("MDIForm2"))))
            return 1;
        ms = clock.nsecsElapsed() / 1e6;
    } else if (mode == QLatin1String("clicks-bare")) {
        ms = clicksBare();
    } else if (mode == QLatin1String("clicks-memorie")) {
        ms = clicksMemorie();
    } else {
        std::fprintf(stderr, "usage: memorie_bench start-bare|start-bare-menu|start-memorie|clicks-bare|clicks-memorie\n");
        return 2;
    }
    std::printf("%s %.3f %ld\n", argv[1], ms, peakResidentKb());
    platform::Forms::Instance().setEndHandler([] {});
    platform::Forms::Instance().UnloadAll();
    return 0;
}
