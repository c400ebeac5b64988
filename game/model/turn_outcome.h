#pragma once

#include <cstdint>

namespace game {

// What one card click did, so the game window can show it in the right order:
// the face on the clicked slot first, then the counter, then (NoPair) both
// slots back down, then (GameWon) the buttons of a stopped game.
struct TurnOutcome {
    enum class Kind { Ignored, FirstCard, PairFound, NoPair };

    Kind kind = Kind::Ignored;
    std::int16_t slot = -1;       // the clicked slot (the second card of a completed turn)
    std::int16_t face = -1;       // face now shown on that slot; all kinds but Ignored
    std::int16_t firstSlot = -1;  // first card of the turn, Picks(1); PairFound and NoPair
    std::int16_t guesses = 0;     // the counter after the turn; PairFound and NoPair
    bool GameWon = false;         // the turn found the last pair; the game is stopped
};

}  // namespace game
