/*
 * Builds each variant as a function-local static on its first call, so every call returns the same
 * object. This lets allVariants keep pointers to them.
 */
#include "game/game_variants.h"

#include "windows/game_windows.h"
#include "windows/window_names.h"

namespace game {

const GameVariant& mixedVariant()
{
    // 14 pairs give a 28-slot board. This is the only variant that GameWindow::Form_Load scales to
    // the screen.
    static const GameVariant variant{names::frmMemory, 14, &frmMemoryDefinition, true};
    return variant;
}

const GameVariant& coinsVariant()
{
    static const GameVariant variant{names::frmmunten, 8, &frmmuntenDefinition, false};
    return variant;
}

const GameVariant& banknotesVariant()
{
    static const GameVariant variant{names::frmbiljet, 7, &frmbiljetDefinition, false};
    return variant;
}

const std::array<const GameVariant*, 3>& allVariants()
{
    static const std::array<const GameVariant*, 3> variants{&mixedVariant(), &coinsVariant(),
                                                            &banknotesVariant()};
    return variants;
}

}  // namespace game
