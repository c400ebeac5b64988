// Photographs each game window in the middle of a game, for the README:
// two pairs found, one miss, one card turned. Run under a real (virtual)
// display with a window manager, so the title bar is in the picture:
//   shoot_games <output folder> [<file name suffix> [<window>]]
// writes <folder>/<window><suffix>.png for every game window, or the one named.

#include "game/game_variants.h"
#include "game/game_window.h"
#include "deal.h"
#include "game/game_windows_registry.h"
#include "platform/forms/forms.h"
#include "platform/controls/image.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <cstdio>

using testsupport::partnerOf;

namespace {

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void click(game::GameWindow& window, int slot)
{
    window.control<platform::Image>("imgHidden", slot).raiseClick();
}

// Found pairs on slots 0 and 1 (with their partners), a miss, then slot 2 turned.
void playAFewTurns(game::GameWindow& window)
{
    const game::MemoryGame& game = window.game();
    for (int slot : {0, 1}) {
        if (game.conditionOf(slot) == game::MemoryGame::CardCondition::Found)
            continue;
        click(window, slot);
        click(window, partnerOf(game, slot));
    }
    int first = -1;
    int second = -1;
    for (int slot = 0; slot < game.SlotCount() && second < 0; ++slot) {
        if (game.conditionOf(slot) != game::MemoryGame::CardCondition::Down)
            continue;
        if (first < 0)
            first = slot;
        else if (game.dealtFace(slot) != game.dealtFace(first))
            second = slot;
    }
    click(window, first);
    click(window, second);
    for (int slot = 2; slot < game.SlotCount(); ++slot) {
        if (game.conditionOf(slot) == game::MemoryGame::CardCondition::Down) {
            click(window, slot);
            break;
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: shoot_games <output folder> [<file name suffix> [<window>]]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    game::registerGameWindows();
    for (const game::GameVariant* variant : game::allVariants()) {
        const QString name = QString::fromLatin1(variant->name);
        if (!only.isEmpty() && name != only)
            continue;
        platform::Forms::instance().Show(name);
        settle(800);  // let the window manager frame and activate it
        auto& window = *platform::Forms::instance().find<game::GameWindow>(name);
        playAFewTurns(window);
        settle(300);
        const QRect frame = window.frameGeometry();
        const QPixmap shot =
            window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        const QString file = folder.filePath(name + suffix + ".png");
        if (shot.isNull() || !shot.save(file)) {
            std::fprintf(stderr, "shoot_games: could not write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
        platform::Forms::instance().unload(name);
        settle(200);
    }
    return 0;
}
