/*
 * Runs one memory game: the constructor sizes the deck, NewGame deals it, and each TurnCard call
 * advances a two-click turn as pickStep_ switches between 1 and 2. A matched pair is marked -1 in
 * cardList_, while dealtFaces_ keeps the deal for redrawing. Clicks before the first NewGame are
 * ignored because inProgress_ starts false.
 */
#include "game/model/memory_game.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace game {

namespace {
constexpr std::int16_t kFound = -1;
// Half the int16 maximum, so twice the pair count still fits in slotCount_; for example, 16383
// pairs give 32766 slots.
constexpr std::int16_t kMaxPairs = std::numeric_limits<std::int16_t>::max() / 2;
}  // namespace

MemoryGame::MemoryGame(std::int16_t pairCount, RandomSource random)
    : pairCount_(pairCount),
      slotCount_(static_cast<std::int16_t>(2 * pairCount)),
      random_(std::move(random))
{
    if (pairCount < 1 || pairCount > kMaxPairs)
        throw std::invalid_argument("MemoryGame: pair count out of range");
    if (!random_)
        throw std::invalid_argument("MemoryGame: no random source");
    // One entry more than there are slots, as Deal requires.
    cardList_.assign(static_cast<std::size_t>(slotCount_) + 1, 0);
    dealtFaces_.assign(static_cast<std::size_t>(slotCount_), 0);
}

void MemoryGame::NewGame()
{
    guesses_ = 0;
    pairsLeft_ = pairCount_;
    Deal(pairCount_, slotCount_, cardList_, random_);
    dealtFaces_.assign(cardList_.begin(), cardList_.begin() + slotCount_);
    pickStep_ = 1;
    inProgress_ = true;
}

TurnOutcome MemoryGame::TurnCard(int slot)
{
    TurnOutcome outcome;
    // Ignored cases: no running game, a slot out of range, a card already found, or the turn's
    // first card clicked again.
    if (!inProgress_ || !isSlot(slot) || cardList_[slot] == kFound
        || (pickStep_ == 2 && slot == picks_[1]))
        return outcome;

    outcome.slot = static_cast<std::int16_t>(slot);
    outcome.face = cardList_[slot];

    if (pickStep_ == 1) {
        picks_[1] = static_cast<std::int16_t>(slot);
        pickStep_ = 2;
        outcome.kind = TurnOutcome::Kind::FirstCard;
        return outcome;
    }

    // Nothing bounds the number of turns, so the counter stops at its largest
    // value instead of wrapping negative; play goes on as usual.
    if (guesses_ < std::numeric_limits<std::int16_t>::max())
        ++guesses_;
    picks_[2] = static_cast<std::int16_t>(slot);
    outcome.firstSlot = picks_[1];
    outcome.guesses = guesses_;

    // Both picks become -1, so later clicks on them are ignored.
    if (cardList_[picks_[1]] == cardList_[picks_[2]]) {
        cardList_[picks_[1]] = kFound;
        cardList_[picks_[2]] = kFound;
        --pairsLeft_;
        outcome.kind = TurnOutcome::Kind::PairFound;
    } else {
        outcome.kind = TurnOutcome::Kind::NoPair;
    }
    pickStep_ = 1;

    // Winning stops the game, so every later click is ignored until NewGame.
    if (pairsLeft_ == 0) {
        StopGame();
        outcome.GameWon = true;
    }
    return outcome;
}

void MemoryGame::StopGame()
{
    inProgress_ = false;
}

std::int16_t MemoryGame::faceOnSlot(int slot) const
{
    return isSlot(slot) ? cardList_[slot] : kFound;
}

std::int16_t MemoryGame::dealtFace(int slot) const
{
    return isSlot(slot) ? dealtFaces_[slot] : kFound;
}

MemoryGame::CardCondition MemoryGame::conditionOf(int slot) const
{
    if (isSlot(slot) && cardList_[slot] == kFound)
        return CardCondition::Found;
    if (pickStep_ == 2 && slot == picks_[1])
        return CardCondition::Turned;
    return CardCondition::Down;
}

}  // namespace game
