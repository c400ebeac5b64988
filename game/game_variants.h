#pragma once
// The three games differ only in these values; one window class plays them all.

#include "platform/forms/formdef.h"

#include <array>
#include <cstdint>

namespace game {

struct GameVariant {
    const char* name;                          // the window's name, as Forms knows it
    std::int16_t pairCount;                    // P; the board has 2 * P slots
    const platform::FormDef& (*definition)();  // design of the window
    bool scalesToScreen;                       // adapted to the screen before centring
};

const GameVariant& mixedVariant();     // frmMemory: coins and banknotes
const GameVariant& coinsVariant();     // frmmunten
const GameVariant& banknotesVariant(); // frmbiljet

const std::array<const GameVariant*, 3>& allVariants();

}  // namespace game
