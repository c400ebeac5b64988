#pragma once
// Reading a deal: which slots hold the same face and which do not.

#include "game/model/memory_game.h"

namespace testsupport {

// The other slot dealt the same face as slot, or -1.
inline int partnerOf(const game::MemoryGame& game, int slot)
{
    for (int other = 0; other < game.SlotCount(); ++other)
        if (other != slot && game.dealtFace(other) == game.dealtFace(slot))
            return other;
    return -1;
}

// The first slot dealt a face other than slot's, or -1.
inline int otherFaceOf(const game::MemoryGame& game, int slot)
{
    for (int other = 0; other < game.SlotCount(); ++other)
        if (game.dealtFace(other) != game.dealtFace(slot))
            return other;
    return -1;
}

}  // namespace testsupport
