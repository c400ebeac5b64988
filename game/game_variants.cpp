#include "game/game_variants.h"

#include "windows/game_windows.h"

namespace game {

const GameVariant& MixedVariant()
{
    static const GameVariant variant{"frmMemory", 14, &frmMemoryDefinition, true};
    return variant;
}

const GameVariant& CoinsVariant()
{
    static const GameVariant variant{"frmmunten", 8, &frmmuntenDefinition, false};
    return variant;
}

const GameVariant& BanknotesVariant()
{
    static const GameVariant variant{"frmbiljet", 7, &frmbiljetDefinition, false};
    return variant;
}

const std::array<const GameVariant*, 3>& AllVariants()
{
    static const std::array<const GameVariant*, 3> variants{&MixedVariant(), &CoinsVariant(),
                                                            &BanknotesVariant()};
    return variants;
}

}  // namespace game
