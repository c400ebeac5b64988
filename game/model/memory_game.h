#pragma once

#include <array>
#include <cstdint>

#include "game/model/card_list.h"
#include "game/model/random_source.h"
#include "game/model/turn_outcome.h"

namespace game {

// The rules of one game on one board, without any display: the window calls
// these operations from its handlers and shows what they report.
class MemoryGame {
public:
    enum class CardCondition { Down, Turned, Found };

    // Throws std::invalid_argument when pairCount is not 1..16383 or random is empty.
    MemoryGame(std::int16_t pairCount, RandomSource random);

    // Throws the running game away and deals a new one. The window shows the
    // counter "0" and every card back itself.
    void NewGame();
    // The child clicked the card on slot (0..N-1); anything else is ignored.
    TurnOutcome TurnCard(int slot);
    // Ends a running game where it stands; nothing else changes.
    void StopGame();

    std::int16_t PairCount() const { return pairCount_; }
    std::int16_t SlotCount() const { return slotCount_; }
    const CardList& cards() const { return cardList_; }
    // The CardList entry of slot: its face, or -1 once found. Out of range: -1.
    std::int16_t faceOnSlot(int slot) const;
    // The face dealt onto slot, kept after it is found (for redrawing a board). Out of range: -1.
    std::int16_t dealtFace(int slot) const;
    CardCondition conditionOf(int slot) const;
    // The picks of the turn, index 0..2; entry 1 is the first card of a turn, entry 2 the second.
    std::int16_t Picks(int index) const { return picks_.at(static_cast<std::size_t>(index)); }
    std::int16_t PickStep() const { return pickStep_; }
    std::int16_t Guesses() const { return guesses_; }
    std::int16_t PairsLeft() const { return pairsLeft_; }
    bool InProgress() const { return inProgress_; }

private:
    bool isSlot(int slot) const { return slot >= 0 && slot < slotCount_; }

    std::int16_t pairCount_;
    std::int16_t slotCount_;
    RandomSource random_;
    CardList cardList_;
    CardList dealtFaces_;
    std::array<std::int16_t, 3> picks_{};  // never cleared: values outlive their turn and game
    std::int16_t pickStep_ = 0;            // 0 until the first deal
    std::int16_t guesses_ = 0;
    std::int16_t pairsLeft_ = 0;
    bool inProgress_ = false;
};

}  // namespace game
