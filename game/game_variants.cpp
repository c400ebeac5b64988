#include "game/game_variants.h"

#include "windows/game_windows.h"
#include "windows/window_names.h"

namespace game {

const GameVariant& MixedVariant()
{
    static const GameVariant variant{names::frmMemory, 14, &frmMemoryDefinition, true};
    return variant;
}

const GameVariant& CoinsVariant()
{
    static const GameVariant variant{names::frmmunten, 8, &frmmuntenDefinition, false};
    return variant;
}

const GameVariant& BanknotesVariant()
{
    static const GameVariant variant{names::frmbiljet, 7, &frmbiljetDefinition, false};
    return variant;
}

const std::array<const GameVariant*, 3>& AllVariants()
{
    static const std::array<const GameVariant*, 3> variants{&MixedVariant(), &CoinsVariant(),
                                                            &BanknotesVariant()};
    return variants;
}

}  // namespace game
