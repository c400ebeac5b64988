/*
 * Checks the memory game's rules model through its public interface alone, without any window. A
 * table-driven test carries each reachable state through each event and checks the outcome kind,
 * the guess count, the win flag and the resulting state. The helpers classify a game from
 * InProgress, PickStep and PairsLeft. They reach a named state by playing real turns and choose
 * target slots by card condition. Snapshot captures every observable field, so an ignored click
 * can be shown to change nothing. Further tests cover dealing through a scripted source, misses,
 * repeated clicks, whole games, stopping, restarts, slots off the board, counter saturation and
 * constructor checks.
 */
#include <QtTest>

#include <limits>
#include <stdexcept>
#include <vector>

#include "game/model/memory_game.h"
#include "game/model/random_source.h"
#include "scripted_random.h"
#include "deal.h"

using testsupport::drawsProducing;
using testsupport::partnerOf;
using testsupport::ScriptedRandom;

using game::MemoryGame;
using game::TurnOutcome;
using Kind = game::TurnOutcome::Kind;
using Condition = game::MemoryGame::CardCondition;

namespace {

// stateOf never yields AwaitingSecondLastPair; it reports such a game as AwaitingSecond. That
// value exists only so bringInto can build the set-up where the next pair wins.
enum class State { NotDealt, AwaitingFirst, AwaitingSecond, AwaitingSecondLastPair, Stopped, Won };
// The Turn events name a kind of target that targetOf resolves to a slot. NewGame and Stop call
// the model directly and have no slot.
enum class Event { NewGame, TurnDown, TurnPartner, TurnOtherFace, TurnFound, TurnTurned, Stop };

// Every field the rules can change, to prove an ignored click changed none.
struct Snapshot {
    game::CardList cards;
    std::int16_t pick1, pick2, pickStep, guesses, pairsLeft;
    bool inProgress;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(const MemoryGame& g)
{
    // The values follow the field order of Snapshot, so a new field must be added in both places
    // at the same position.
    return {g.cards(), g.Picks(1), g.Picks(2), g.PickStep(), g.Guesses(), g.PairsLeft(), g.InProgress()};
}

// Derives the state from three readings. A game in progress waits for its first card when PickStep
// is 1, otherwise for its second. A stopped or finished game with PickStep 0 has never been dealt.
// Otherwise zero pairs left means won, and anything else means stopped.
State stateOf(const MemoryGame& g)
{
    if (g.InProgress())
        return g.PickStep() == 1 ? State::AwaitingFirst : State::AwaitingSecond;
    if (g.PickStep() == 0)
        return State::NotDealt;
    return g.PairsLeft() == 0 ? State::Won : State::Stopped;
}

// Returns the lowest slot in the given condition, or -1 when no slot is in it.
int firstSlotIn(const MemoryGame& g, Condition condition)
{
    for (int s = 0; s < g.SlotCount(); ++s)
        if (g.conditionOf(s) == condition)
            return s;
    return -1;
}

// A down card whose face differs from the turned card's.
int otherFaceSlot(const MemoryGame& g)
{
    // Precondition: Picks(1) is the card turned this turn. The result is -1 if every down card
    // shares its face.
    const std::int16_t turnedFace = g.dealtFace(g.Picks(1));
    for (int s = 0; s < g.SlotCount(); ++s)
        if (g.conditionOf(s) == Condition::Down && g.dealtFace(s) != turnedFace)
            return s;
    return -1;
}

// Turns up the pair of the first down card; returns the second outcome.
TurnOutcome findOnePair(MemoryGame& g)
{
    const int first = firstSlotIn(g, Condition::Down);
    g.TurnCard(first);
    return g.TurnCard(partnerOf(g, first));
}

// Every found pair contributes two slots, so this stays even while the rules hold.
int countFound(const MemoryGame& g)
{
    int found = 0;
    for (int s = 0; s < g.SlotCount(); ++s)
        found += g.conditionOf(s) == Condition::Found ? 1 : 0;
    return found;
}

// Each set-up plays real turns from a fresh deal, so the guess count it leaves is known.
// AwaitingFirst and AwaitingSecond leave 1, the last-pair set-up with kPairs 3 leaves 2, Stopped
// leaves 1, and Won leaves 3. NotDealt leaves the game exactly as constructed.
void bringInto(MemoryGame& g, State state)
{
    switch (state) {
    case State::NotDealt:
        return;
    case State::AwaitingFirst:
        g.NewGame();
        // Finding one pair first leaves a Found card for the TurnFound events to target.
        findOnePair(g);
        return;
    case State::AwaitingSecond:
        bringInto(g, State::AwaitingFirst);
        // The lowest down card becomes Picks(1), and its partner is still down.
        g.TurnCard(firstSlotIn(g, Condition::Down));
        return;
    case State::AwaitingSecondLastPair:
        g.NewGame();
        // With 3 pairs this finds two, so the one down pair left is the one turned next.
        while (g.PairsLeft() > 1)
            findOnePair(g);
        g.TurnCard(firstSlotIn(g, Condition::Down));
        return;
    case State::Stopped:
        // Stopping mid-turn keeps a turned card on the board, which the Stopped rows click.
        bringInto(g, State::AwaitingSecond);
        g.StopGame();
        return;
    case State::Won:
        g.NewGame();
        // findOnePair always picks the lowest down card, so each loop clears one pair. The loop
        // ends once the last pair makes the game no longer in progress.
        while (g.InProgress())
            findOnePair(g);
        return;
    }
}

// TurnPartner, TurnOtherFace and TurnTurned read Picks(1), so they only make sense once a first
// card is turned. In the Stopped set-up that card is still up.
int targetOf(const MemoryGame& g, Event event)
{
    switch (event) {
    case Event::TurnDown: return firstSlotIn(g, Condition::Down);
    case Event::TurnPartner: return partnerOf(g, g.Picks(1));
    case Event::TurnOtherFace: return otherFaceSlot(g);
    case Event::TurnFound: return firstSlotIn(g, Condition::Found);
    case Event::TurnTurned: return g.Picks(1);
    default: return -1;
    }
}

}  // namespace

// Lets QTest data columns and QFETCH carry these enum types.
Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(game::TurnOutcome::Kind)

class TestGameModel : public QObject {
    Q_OBJECT

private slots:
    void stateTable_data();
    void stateTable();
    void newGameDealsThroughItsSource();
    void missLeavesBothCardsDown();
    void turnedCardClickedAgainIsIgnored();
    void perfectGameEndsAtPairCount_data();
    void perfectGameEndsAtPairCount();
    void stopLeavesTurnedCardUpAndIgnoresClicks();
    void newGameMidGameResetsAndStalePickNeverBlocks();
    void everyClickBeforeFirstDealIsIgnored();
    void slotsOutsideBoardAreIgnored();
    void guessCounterSaturates();
    void constructorRefusesBadArguments();

private:
    // Three pairs make six slots, which keeps the set-ups short while leaving room for a found
    // pair, a turned card and another face.
    static constexpr std::int16_t kPairs = 3;
};

// The guess counts follow from the set-ups: one pair found before a turn is
// under way, two before the last pair, three when won.
void TestGameModel::stateTable_data()
{
    // The kind and won columns are only checked for the turn events, and guesses is the count
    // expected after the event.
    QTest::addColumn<State>("from");
    QTest::addColumn<Event>("event");
    QTest::addColumn<State>("to");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<bool>("won");

    // A new game from any state lands in AwaitingFirst with the counter back at 0.
    QTest::newRow("not dealt: new game") << State::NotDealt << Event::NewGame << State::AwaitingFirst << Kind::Ignored << 0 << false;
    QTest::newRow("awaiting first: new game") << State::AwaitingFirst << Event::NewGame << State::AwaitingFirst << Kind::Ignored << 0 << false;
    QTest::newRow("awaiting second: new game") << State::AwaitingSecond << Event::NewGame << State::AwaitingFirst << Kind::Ignored << 0 << false;
    QTest::newRow("stopped: new game") << State::Stopped << Event::NewGame << State::AwaitingFirst << Kind::Ignored << 0 << false;
    QTest::newRow("won: new game") << State::Won << Event::NewGame << State::AwaitingFirst << Kind::Ignored << 0 << false;
    // Turning the first card already counts the guess: the set-up's 1 becomes 2 only when the
    // second card is turned. This row expects 1.
    QTest::newRow("awaiting first: down card") << State::AwaitingFirst << Event::TurnDown << State::AwaitingSecond << Kind::FirstCard << 1 << false;
    QTest::newRow("awaiting second: same face") << State::AwaitingSecond << Event::TurnPartner << State::AwaitingFirst << Kind::PairFound << 2 << false;
    // Three guesses: the two pairs found in the set-up plus this one, which also wins.
    QTest::newRow("awaiting second: same face, last pair") << State::AwaitingSecondLastPair << Event::TurnPartner << State::Won << Kind::PairFound << 3 << true;
    // A miss still counts as a guess, taking the set-up's 1 to 2.
    QTest::newRow("awaiting second: other face") << State::AwaitingSecond << Event::TurnOtherFace << State::AwaitingFirst << Kind::NoPair << 2 << false;
    // Ignored clicks leave the set-up's guess count unchanged.
    QTest::newRow("awaiting first: found card") << State::AwaitingFirst << Event::TurnFound << State::AwaitingFirst << Kind::Ignored << 1 << false;
    QTest::newRow("awaiting second: found card") << State::AwaitingSecond << Event::TurnFound << State::AwaitingSecond << Kind::Ignored << 1 << false;
    QTest::newRow("awaiting second: turned card") << State::AwaitingSecond << Event::TurnTurned << State::AwaitingSecond << Kind::Ignored << 1 << false;
    QTest::newRow("awaiting first: stop") << State::AwaitingFirst << Event::Stop << State::Stopped << Kind::Ignored << 1 << false;
    QTest::newRow("awaiting second: stop") << State::AwaitingSecond << Event::Stop << State::Stopped << Kind::Ignored << 1 << false;
    QTest::newRow("not dealt: card") << State::NotDealt << Event::TurnDown << State::NotDealt << Kind::Ignored << 0 << false;
    QTest::newRow("stopped: down card") << State::Stopped << Event::TurnDown << State::Stopped << Kind::Ignored << 1 << false;
    QTest::newRow("stopped: turned card") << State::Stopped << Event::TurnTurned << State::Stopped << Kind::Ignored << 1 << false;
    QTest::newRow("stopped: found card") << State::Stopped << Event::TurnFound << State::Stopped << Kind::Ignored << 1 << false;
    // GameWon is false here because an ignored outcome reports no win, even though the game is
    // won.
    QTest::newRow("won: found card") << State::Won << Event::TurnFound << State::Won << Kind::Ignored << 3 << false;
}

void TestGameModel::stateTable()
{
    QFETCH(State, from);
    QFETCH(Event, event);
    QFETCH(State, to);
    QFETCH(Kind, kind);
    QFETCH(int, guesses);
    QFETCH(bool, won);

    // Twenty seeds give twenty different deals, so each row's outcome cannot depend on where
    // particular faces happened to land.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        game::ClockSeededRandom generator(seed);
        MemoryGame g(kPairs, generator.source());
        bringInto(g, from);
        // Taken before the event so that ignored clicks and StopGame can be compared field by
        // field.
        const Snapshot before = snapshotOf(g);

        // After a new game every slot is Down and the pair count is back to kPairs. Only Picks(1)
        // is compared against the old snapshot.
        if (event == Event::NewGame) {
            g.NewGame();
            for (int s = 0; s < g.SlotCount(); ++s)
                QCOMPARE(g.conditionOf(s), Condition::Down);
            QCOMPARE(g.PairsLeft(), kPairs);
            QCOMPARE(g.Picks(1), before.pick1);  // never cleared
        } else if (event == Event::Stop) {
            // Stopping may clear only InProgress; a turned card stays turned and every other field
            // is unchanged.
            g.StopGame();
            Snapshot expected = before;
            expected.inProgress = false;
            QCOMPARE(snapshotOf(g), expected);
        } else {
            const int slot = targetOf(g, event);
            // A missing target would mean the set-up did not produce the state the row assumes.
            QVERIFY(slot >= 0);
            const TurnOutcome outcome = g.TurnCard(slot);
            QCOMPARE(outcome.kind, kind);
            QCOMPARE(outcome.GameWon, won);
            // An ignored click must leave the deal, the picks, the step, the counters and the
            // progress flag exactly as they were.
            if (kind == Kind::Ignored) {
                QCOMPARE(snapshotOf(g), before);
            } else {
                QCOMPARE(outcome.slot, slot);
                QCOMPARE(outcome.face, g.dealtFace(slot));
            }
            // A completed turn reports the earlier pick as firstSlot and records the clicked slot
            // as Picks(2). Both of its cards end Found on a pair, or go back Down on a miss.
            if (kind == Kind::PairFound || kind == Kind::NoPair) {
                QCOMPARE(outcome.firstSlot, before.pick1);
                QCOMPARE(outcome.guesses, std::int16_t(guesses));
                QCOMPARE(g.Picks(2), slot);
                const Condition both = kind == Kind::PairFound ? Condition::Found : Condition::Down;
                QCOMPARE(g.conditionOf(slot), both);
                QCOMPARE(g.conditionOf(outcome.firstSlot), both);
            }
            if (kind == Kind::FirstCard)
                QCOMPARE(g.conditionOf(slot), Condition::Turned);
        }

        QCOMPARE(stateOf(g), to);
        QCOMPARE(g.Guesses(), std::int16_t(guesses));
        // Ties the board to the counter. For example, Won has 0 pairs left, so 2 × (3 − 0) = 6
        // Found slots. The check is skipped when nothing was dealt.
        if (to != State::NotDealt)
            QCOMPARE(countFound(g), 2 * (kPairs - g.PairsLeft()));
    }
}

void TestGameModel::newGameDealsThroughItsSource()
{
    // Fourteen scripted draws are offered for seven pairs on 14 slots. The assertions fix both the
    // resulting deal and how many of those draws the deal uses.
    ScriptedRandom random(drawsProducing({9, 2, 14, 7, 1, 12, 3, 8, 5, 10, 13, 6, 11, 4}));
    MemoryGame g(7, random.source());

    g.NewGame();

    // Compares only the first 14 entries of cards(), the slots of a seven-pair board.
    const std::vector<int> dealt(g.cards().begin(), g.cards().begin() + 14);
    QCOMPARE(dealt, (std::vector<int>{1, 1, 6, 6, 0, 4, 2, 0, 4, 2, 5, 5, 3, 3}));
    // Dealing 14 slots consumes 13 draws, so one offered draw is left unused.
    QCOMPARE(random.drawCount(), std::size_t{13});
}

void TestGameModel::missLeavesBothCardsDown()
{
    game::ClockSeededRandom generator(7);
    MemoryGame g(8, generator.source());
    g.NewGame();
    g.TurnCard(0);
    const int other = otherFaceSlot(g);
    // A miss must not change the dealt faces.
    const game::CardList cardsBefore = g.cards();

    const TurnOutcome outcome = g.TurnCard(other);

    QCOMPARE(outcome.kind, Kind::NoPair);
    QCOMPARE(outcome.firstSlot, std::int16_t{0});
    QCOMPARE(outcome.slot, other);
    QCOMPARE(outcome.face, g.dealtFace(other));
    // The miss is the first completed turn, so the counter reads 1.
    QCOMPARE(outcome.guesses, std::int16_t{1});
    QCOMPARE(g.conditionOf(0), Condition::Down);
    QCOMPARE(g.conditionOf(other), Condition::Down);
    QCOMPARE(g.cards(), cardsBefore);
    // Back to waiting for a first card.
    QCOMPARE(g.PickStep(), std::int16_t{1});
    // Both can start the next turn straight away.
    QCOMPARE(g.TurnCard(0).kind, Kind::FirstCard);
}

void TestGameModel::turnedCardClickedAgainIsIgnored()
{
    game::ClockSeededRandom generator(3);
    MemoryGame g(7, generator.source());
    g.NewGame();
    g.TurnCard(5);

    // Repeated clicks on the card already up must neither complete the turn nor count a guess.
    for (int click = 0; click < 3; ++click)
        QCOMPARE(g.TurnCard(5).kind, Kind::Ignored);

    QCOMPARE(g.conditionOf(5), Condition::Turned);
    QCOMPARE(g.Guesses(), std::int16_t{0});
    // Still step 2: the turn waits for a different card.
    QCOMPARE(g.PickStep(), std::int16_t{2});
}

void TestGameModel::perfectGameEndsAtPairCount_data()
{
    QTest::addColumn<int>("pairs");
    // The same pair counts as the windows' boards of 28, 16 and 14 slots.
    for (int pairs : {14, 8, 7})
        QTest::addRow("%d pairs", pairs) << pairs;
}

void TestGameModel::perfectGameEndsAtPairCount()
{
    QFETCH(int, pairs);

    game::ClockSeededRandom generator(11);
    MemoryGame g(static_cast<std::int16_t>(pairs), generator.source());
    g.NewGame();
    // A game with no misses takes exactly one guess per pair, and only the last pair reports the
    // win.
    for (int turn = 1; turn <= pairs; ++turn) {
        const TurnOutcome outcome = findOnePair(g);
        QCOMPARE(outcome.kind, Kind::PairFound);
        QCOMPARE(outcome.guesses, std::int16_t(turn));
        QCOMPARE(outcome.GameWon, turn == pairs);
    }

    QCOMPARE(g.Guesses(), std::int16_t(pairs));
    QCOMPARE(countFound(g), 2 * pairs);
    QVERIFY(!g.InProgress());
    // After a win PickStep is back at 1, which stateOf reads as Won rather than NotDealt.
    QCOMPARE(g.PickStep(), std::int16_t{1});
    // A won game accepts no further turns on any slot.
    for (int s = 0; s < g.SlotCount(); ++s)
        QCOMPARE(g.TurnCard(s).kind, Kind::Ignored);
}

void TestGameModel::stopLeavesTurnedCardUpAndIgnoresClicks()
{
    game::ClockSeededRandom generator(5);
    MemoryGame g(8, generator.source());
    g.NewGame();
    // A found pair first, so the stopped board holds Found, Turned and Down cards together.
    findOnePair(g);
    const int turned = firstSlotIn(g, Condition::Down);
    g.TurnCard(turned);

    g.StopGame();

    QCOMPARE(g.conditionOf(turned), Condition::Turned);
    const Snapshot stopped = snapshotOf(g);
    // Every slot is clicked, whatever its condition, and none of the clicks may alter the
    // snapshot.
    for (int s = 0; s < g.SlotCount(); ++s)
        QCOMPARE(g.TurnCard(s).kind, Kind::Ignored);
    QCOMPARE(snapshotOf(g), stopped);

    // A new game turns the stopped card back down, so the same slot can open a fresh turn.
    g.NewGame();
    QCOMPARE(firstSlotIn(g, Condition::Turned), -1);
    QCOMPARE(g.TurnCard(turned).kind, Kind::FirstCard);
}

void TestGameModel::newGameMidGameResetsAndStalePickNeverBlocks()
{
    game::ClockSeededRandom generator(9);
    MemoryGame g(7, generator.source());
    g.NewGame();
    g.TurnCard(0);
    g.TurnCard(otherFaceSlot(g));  // a miss: the counter moves off 0
    g.TurnCard(4);                 // Picks(1) = 4, waiting for the second card

    // The restart comes while the turn waits for its second card.
    g.NewGame();

    QCOMPARE(g.Guesses(), std::int16_t{0});
    QCOMPARE(g.PairsLeft(), std::int16_t{7});
    // The stale Picks(1) survives the restart, yet slot 4 is Down and turning it starts a new turn
    // rather than completing the old one.
    QCOMPARE(g.Picks(1), std::int16_t{4});
    QCOMPARE(g.conditionOf(4), Condition::Down);
    const TurnOutcome outcome = g.TurnCard(4);
    QCOMPARE(outcome.kind, Kind::FirstCard);
    QCOMPARE(outcome.face, g.dealtFace(4));
}

void TestGameModel::everyClickBeforeFirstDealIsIgnored()
{
    ScriptedRandom random;  // no draws: nothing may deal
    // Fourteen pairs give 28 slots, a count known before any deal.
    MemoryGame g(14, random.source());
    const Snapshot fresh = snapshotOf(g);

    for (int s = 0; s < g.SlotCount(); ++s)
        QCOMPARE(g.TurnCard(s).kind, Kind::Ignored);

    QCOMPARE(snapshotOf(g), fresh);
    // PickStep 0 is the not-dealt marker that stateOf relies on.
    QCOMPARE(g.PickStep(), std::int16_t{0});
    QVERIFY(!g.InProgress());
}

void TestGameModel::slotsOutsideBoardAreIgnored()
{
    game::ClockSeededRandom generator(13);
    MemoryGame g(7, generator.source());
    g.NewGame();
    const Snapshot dealt = snapshotOf(g);

    // Seven pairs make slots 0 to 13, so 14 is the first slot past the end. Negative values,
    // including the most negative int, are also refused.
    for (int slot : {-1, 14, 15, 1000, std::numeric_limits<int>::min()})
        QCOMPARE(g.TurnCard(slot).kind, Kind::Ignored);

    QCOMPARE(snapshotOf(g), dealt);
}

// Nothing bounds the turns of one game: the counter must stop at 32767
// rather than wrap negative, and the game must stay playable.
void TestGameModel::guessCounterSaturates()
{
    constexpr int kMax = std::numeric_limits<std::int16_t>::max();
    game::ClockSeededRandom generator(17);
    // Two pairs on four slots keep the loop cheap. A different face from slot 0's is always
    // available.
    MemoryGame g(2, generator.source());
    g.NewGame();
    const int first = 0;
    // Opening miss: one guess.
    g.TurnCard(first);
    const int other = otherFaceSlot(g);
    g.TurnCard(other);

    // The same miss is repeated. The counter climbs to 32767 on turn 32767 and stays there for
    // turns 32768 to 40000.
    for (int turn = 2; turn <= 40000; ++turn) {
        g.TurnCard(first);
        const TurnOutcome outcome = g.TurnCard(other);
        QCOMPARE(outcome.kind, Kind::NoPair);
        QCOMPARE(int(outcome.guesses), std::min(turn, kMax));
    }
    QCOMPARE(int(g.Guesses()), kMax);
    // No pair was found in all those turns.
    QCOMPARE(g.PairsLeft(), std::int16_t{2});

    // Pairs can still be found at the ceiling, and the counter stays at 32767 rather than moving
    // on.
    TurnOutcome outcome = findOnePair(g);
    QCOMPARE(outcome.kind, Kind::PairFound);
    QCOMPARE(int(outcome.guesses), kMax);
    QVERIFY(!outcome.GameWon);
    outcome = findOnePair(g);
    QCOMPARE(outcome.kind, Kind::PairFound);
    QVERIFY(outcome.GameWon);
    QCOMPARE(int(g.Guesses()), kMax);
    QVERIFY(!g.InProgress());

    g.NewGame();
    // A new game clears the saturated counter.
    QCOMPARE(g.Guesses(), std::int16_t{0});
}

void TestGameModel::constructorRefusesBadArguments()
{
    // A constant source is enough; these checks need no real randomness.
    const game::RandomSource source = [] { return 0.5; };
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MemoryGame(0, source));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MemoryGame(-7, source));
    // 16384 pairs would need 32768 slots, one more than int16_t can hold, so it is refused like
    // zero or a negative count.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MemoryGame(16384, source));
    // A default-constructed source is refused as well.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MemoryGame(7, game::RandomSource{}));
    // 16383 pairs give 2 × 16383 = 32766 slots, the largest board the constructor accepts.
    const MemoryGame largest(16383, source);
    QCOMPARE(largest.SlotCount(), std::int16_t{32766});
}

// Runs without an application object, since these tests build no windows.
QTEST_APPLESS_MAIN(TestGameModel)
#include "test_game_model.moc"
