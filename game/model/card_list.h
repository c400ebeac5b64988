#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/model/random_source.h"

namespace game {

// The deck of one board: entries 0..N (one more than there are slots, because
// the shuffle numbers positions from 1). After a deal entry s is the face on
// slot s; play marks a found card with -1. Entry N is scratch.
using CardList = std::vector<std::int16_t>;

// Positions 1..numberOfItems of numberList receive a random permutation of
// 1..numberOfItems (Fisher-Yates from the top, numberOfItems - 1 draws); every
// other position is left alone. Fewer than 1 item changes nothing.
// Throws std::out_of_range when numberList does not reach position numberOfItems.
void Shuffle(std::int16_t numberOfItems, std::span<std::int16_t> numberList, const RandomSource& random);

// The fold after the shuffle: each value v at position j (1..N) becomes face
// v - 1 (or v - P - 1 when v > P) and moves down to position j - 1, so the
// numbers k and k + P make one pair. Entry N keeps a copy of entry N - 1.
void foldIntoPairs(std::int16_t pairCount, std::int16_t slotCount, std::span<std::int16_t> cardList);

// Shuffle then fold: lays every face 0..P-1 on exactly two of slots 0..N-1.
// Throws std::invalid_argument unless slotCount = 2 * pairCount and the list
// has slotCount + 1 entries or more.
void Deal(std::int16_t pairCount, std::int16_t slotCount, std::span<std::int16_t> cardList,
          const RandomSource& random);

}  // namespace game
