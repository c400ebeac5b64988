/*
 * Registers with Forms one window factory per entry of allVariants(), keyed by the variant's name,
 * each building a GameWindow for that variant.
 */
#include "game/game_windows_registry.h"

#include "game/game_variants.h"
#include "game/game_window.h"
#include "platform/forms/forms.h"

namespace game {

void registerGameWindows()
{
    for (const GameVariant* variant : allVariants())
        platform::Forms::instance().registerForm(QString::fromLatin1(variant->name),
                                             [variant] { return new GameWindow(*variant); });
}

}  // namespace game
