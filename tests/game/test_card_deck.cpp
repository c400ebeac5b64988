/*
 * Checks the card shuffle, the fold that turns a shuffle into pairs, and the deal that chains the
 * two: first with exact draws from ScriptedRandom, then with ClockSeededRandom for bulk and
 * statistical runs. Shuffle(n) writes the numbers 1..n into positions 1..n of a CardList and
 * exchanges them from the top down, one draw per position above 1, leaving every other entry
 * alone. The tests fill lists with kUntouched to catch stray writes. Deal(pairs, slotCount) leaves
 * faces 0..pairs-1 in slots 0..slotCount-1, each twice, and repeats the last slot's face at
 * slotCount.
 */
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "game/model/card_list.h"
#include "game/model/random_source.h"
#include "scripted_random.h"

using game::CardList;
using testsupport::drawsProducing;
using testsupport::ScriptedRandom;

// Registered so the _data slots can carry whole vectors of draws or positions in a QTest column.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Filled into every entry before a call, so an entry the call must not touch still reads 77
// afterwards.
constexpr std::int16_t kUntouched = 77;

// Positions 1..n as plain ints, for comparing with expected tables.
std::vector<int> positions(const CardList& list, int from, int to)
{
    // Takes the inclusive range from..to and widens each entry to int, so the result compares with
    // int tables.
    return std::vector<int>(list.begin() + from, list.begin() + to + 1);
}

// The shuffle the worked P = 7 deal starts from, and the slotCount it must give.
const std::vector<int> kWorkedShuffle{9, 2, 14, 7, 1, 12, 3, 8, 5, 10, 13, 6, 11, 4};
// Folding 7 pairs over 14 slots, each slot holds (n − 1) mod 7 of the number n one position up:
// slot 0 gets (9 − 1) mod 7 = 1, and slot 2 gets (14 − 1) mod 7 = 6.
const std::vector<int> kWorkedSlots{1, 1, 6, 6, 0, 4, 2, 0, 4, 2, 5, 5, 3, 3};

}  // namespace

class TestCardDeck : public QObject {
    Q_OBJECT

private slots:
    void shuffleTurnsDrawsIntoExchanges_data();
    void shuffleTurnsDrawsIntoExchanges();
    void shuffleOfFewItemsDrawsNothing_data();
    void shuffleOfFewItemsDrawsNothing();
    void shuffleDrawsOncePerPositionAboveOne_data();
    void shuffleDrawsOncePerPositionAboveOne();
    void scriptedDrawsGiveTheWantedShuffle_data();
    void scriptedDrawsGiveTheWantedShuffle();
    void foldOfWorkedShuffle();
    void workedDeal();
    void everyDealLaysEachFaceTwice_data();
    void everyDealLaysEachFaceTwice();
    void seededDealIsPinned();
    void arrangementsAreEquallyLikely_data();
    void arrangementsAreEquallyLikely();
    void drawsOutsideUnitIntervalStayInsideList_data();
    void drawsOutsideUnitIntervalStayInsideList();
    void tooShortListIsRefused();
    void shuffleOfLargestCount();
    void generatorDrawsInUnitInterval();
    void generatorSeeding();
};

// Shuffle(4) over a list 0..5: three draws for n = 4, 3, 2; r = floor(u * n) + 1.
void TestCardDeck::shuffleTurnsDrawsIntoExchanges_data()
{
    QTest::addColumn<std::vector<double>>("draws");
    QTest::addColumn<std::vector<int>>("expected");  // positions 1..4

    // r = floor(0·n) + 1 = 1 at every step: 1 2 3 4 becomes 4 2 3 1, then 3 2 4 1, then 2 3 4 1.
    QTest::newRow("lowest draws swap with position 1") << std::vector<double>{0.0, 0.0, 0.0}
                                                       << std::vector<int>{2, 3, 4, 1};
    // 0.9999·n floors to n − 1, so each r is the top position itself and nothing moves.
    QTest::newRow("highest draws keep every number") << std::vector<double>{0.9999, 0.9999, 0.9999}
                                                     << std::vector<int>{1, 2, 3, 4};
    // 0.25·4 is exactly 1, so r = 2 and the list becomes 1 4 3 2. Then 0.5·3 gives r = 2, making 1
    // 3 4 2, and 0.5·2 gives r = 2, the top itself.
    QTest::newRow("exact quarter rounds into the upper position")
        << std::vector<double>{0.25, 0.5, 0.5} << std::vector<int>{1, 3, 4, 2};
    // 0.2499999·4 floors to 0, so r = 1 gives 4 2 3 1. A draw of 0 for n = 3 makes 3 2 4 1, and
    // 0.5 for n = 2 leaves it.
    QTest::newRow("just below a quarter stays in the lower position")
        << std::vector<double>{0.2499999, 0.0, 0.5} << std::vector<int>{3, 2, 4, 1};
    // 0.75·4 = 3 gives r = 4, an exchange with itself; then 0 gives 3 2 1 4 and 0.5 keeps it.
    QTest::newRow("three quarters picks the top itself")
        << std::vector<double>{0.75, 0.0, 0.5} << std::vector<int>{3, 2, 1, 4};
}

void TestCardDeck::shuffleTurnsDrawsIntoExchanges()
{
    QFETCH(std::vector<double>, draws);
    QFETCH(std::vector<int>, expected);

    // Six entries: positions 1..4 are shuffled, while 0 below and 5 above must keep 77.
    CardList list(6, kUntouched);
    ScriptedRandom random(draws);
    game::Shuffle(4, list, random.source());

    QCOMPARE(positions(list, 1, 4), expected);
    QCOMPARE(list[0], kUntouched);
    QCOMPARE(list[5], kUntouched);
    // One draw each for n = 4, 3 and 2, and none for position 1.
    QCOMPARE(random.drawCount(), std::size_t{3});
}

void TestCardDeck::shuffleOfFewItemsDrawsNothing_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<std::vector<int>>("expected");  // whole list 0..3

    // A single item is still written, as 1, without a draw; zero or a negative count writes
    // nothing.
    QTest::newRow("one item") << 1 << std::vector<int>{kUntouched, 1, kUntouched, kUntouched};
    QTest::newRow("no items") << 0 << std::vector<int>{kUntouched, kUntouched, kUntouched, kUntouched};
    QTest::newRow("negative count") << -3 << std::vector<int>{kUntouched, kUntouched, kUntouched, kUntouched};
}

void TestCardDeck::shuffleOfFewItemsDrawsNothing()
{
    QFETCH(int, items);
    QFETCH(std::vector<int>, expected);

    CardList list(4, kUntouched);
    ScriptedRandom random;  // no draws available: any draw throws
    game::Shuffle(static_cast<std::int16_t>(items), list, random.source());

    QCOMPARE(positions(list, 0, 3), expected);
    QCOMPARE(random.drawCount(), std::size_t{0});
}

void TestCardDeck::shuffleDrawsOncePerPositionAboveOne_data()
{
    QTest::addColumn<int>("items");
    for (int items : {2, 14, 16, 28})
        QTest::addRow("%d items", items) << items;
}

void TestCardDeck::shuffleDrawsOncePerPositionAboveOne()
{
    QFETCH(int, items);

    // Makes items − 1 draws spread over [0, 1) in steps of 0.37 modulo 1: 0.37, 0.74, 0.11, 0.48
    // and on.
    std::vector<double> draws(items - 1);
    for (std::size_t i = 0; i < draws.size(); ++i)
        draws[i] = std::fmod(0.37 * static_cast<double>(i + 1), 1.0);
    ScriptedRandom random(draws);
    CardList list(items + 2, kUntouched);
    game::Shuffle(static_cast<std::int16_t>(items), list, random.source());

    // ScriptedRandom throws on a draw past its list, and the count rules out fewer draws.
    QCOMPARE(random.drawCount(), std::size_t(items - 1));
    std::vector<int> shuffled = positions(list, 1, items);
    // Sorted, the shuffled positions must be exactly 1..items: a permutation with nothing lost or
    // doubled.
    std::sort(shuffled.begin(), shuffled.end());
    std::vector<int> all(items);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(shuffled, all);
    QCOMPARE(list[0], kUntouched);
    QCOMPARE(list[items + 1], kUntouched);
}

void TestCardDeck::scriptedDrawsGiveTheWantedShuffle_data()
{
    QTest::addColumn<std::vector<int>>("wanted");

    QTest::newRow("worked deal") << kWorkedShuffle;
    QTest::newRow("identity") << std::vector<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("reversed") << std::vector<int>{6, 5, 4, 3, 2, 1};
    QTest::newRow("rotated") << std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1};
}

// drawsProducing inverts the shuffle by aiming each draw at the middle of its interval, so
// matching its output pins both r = floor(u·n) + 1 and the top-down order of exchanges.
void TestCardDeck::scriptedDrawsGiveTheWantedShuffle()
{
    QFETCH(std::vector<int>, wanted);

    const int items = static_cast<int>(wanted.size());
    ScriptedRandom random(drawsProducing(wanted));
    // items + 1 entries leave no room above position items, so the shuffle must fit exactly.
    CardList list(items + 1, kUntouched);
    game::Shuffle(static_cast<std::int16_t>(items), list, random.source());

    QCOMPARE(positions(list, 1, items), wanted);
    QCOMPARE(list[0], kUntouched);
}

void TestCardDeck::foldOfWorkedShuffle()
{
    CardList list(15, kUntouched);
    // Positions 1..14 hold the worked shuffle; position 0 still reads 77 until the fold overwrites
    // it.
    std::copy(kWorkedShuffle.begin(), kWorkedShuffle.end(), list.begin() + 1);

    game::foldIntoPairs(7, 14, list);

    QCOMPARE(positions(list, 0, 13), kWorkedSlots);
    // The entry past the 14 slots repeats slot 13's face, 3.
    QCOMPARE(list[14], std::int16_t{3});
}

void TestCardDeck::workedDeal()
{
    // Deal must reproduce the shuffle these draws give and then fold it, so its result equals the
    // plain fold above.
    ScriptedRandom random(drawsProducing(kWorkedShuffle));
    CardList list(15, kUntouched);

    game::Deal(7, 14, list, random.source());

    QCOMPARE(positions(list, 0, 13), kWorkedSlots);  // entry 0 overwritten with slot 0's face
    QCOMPARE(list[14], list[13]);
    // 13 draws, one per position from 14 down to 2.
    QCOMPARE(random.drawCount(), std::size_t{13});
}

void TestCardDeck::everyDealLaysEachFaceTwice_data()
{
    QTest::addColumn<int>("pairs");
    // A single pair is the smallest deal: two slots, both face 0.
    for (int pairs : {14, 8, 7, 1})
        QTest::addRow("%d pairs", pairs) << pairs;
}

void TestCardDeck::everyDealLaysEachFaceTwice()
{
    QFETCH(int, pairs);

    const int slotCount = 2 * pairs;
    // 500 seeded deals per size, and each one must pass.
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        game::ClockSeededRandom generator(seed);
        CardList list(slotCount + 1, kUntouched);
        game::Deal(static_cast<std::int16_t>(pairs), static_cast<std::int16_t>(slotCount), list,
                   generator.source());

        std::vector<int> perFace(pairs, 0);
        for (int s = 0; s < slotCount; ++s) {
            // The range is checked before perFace is indexed, so a bad face fails the test instead
            // of writing outside the vector.
            QVERIFY2(list[s] >= 0 && list[s] < pairs, qPrintable(QStringLiteral("seed %1").arg(seed)));
            ++perFace[list[s]];
        }
        QCOMPARE(perFace, std::vector<int>(pairs, 2));
        QCOMPARE(list[slotCount], list[slotCount - 1]);
    }
}

// Pins the whole chain (generator, shuffle, fold) on this standard library, so
// a change in any link shows up.
void TestCardDeck::seededDealIsPinned()
{
    game::ClockSeededRandom generator(20260613);
    CardList list(15, kUntouched);
    game::Deal(7, 14, list, generator.source());
    const std::vector<int> firstDeal = positions(list, 0, 14);

    // The second deal reuses the same generator, so it pins the state the first deal left as well
    // as the seed.
    game::Deal(7, 14, list, generator.source());
    const std::vector<int> secondDeal = positions(list, 0, 14);

    // Each deal has 15 entries, slots 0..13 plus the repeat of slot 13 at 14: 5, 5 in the first
    // and 3, 3 in the second.
    QCOMPARE(firstDeal, (std::vector<int>{4, 3, 2, 4, 0, 5, 2, 1, 6, 1, 0, 6, 3, 5, 5}));
    QCOMPARE(secondDeal, (std::vector<int>{5, 3, 2, 4, 0, 5, 1, 6, 6, 0, 4, 1, 2, 3, 3}));
}

// Counts every outcome over many seeded deals and checks the spread with a
// chi-square bound far above chance, so only a real bias trips it.
void TestCardDeck::arrangementsAreEquallyLikely_data()
{
    QTest::addColumn<bool>("deal");      // false: a bare shuffle
    QTest::addColumn<int>("size");       // items to shuffle, or pairs to deal
    QTest::addColumn<int>("outcomes");   // distinct arrangements possible

    QTest::newRow("shuffle of 3") << false << 3 << 6;
    QTest::newRow("shuffle of 4") << false << 4 << 24;
    QTest::newRow("deal of 2 pairs") << true << 2 << 6;    // 4! / 2!^2
    QTest::newRow("deal of 3 pairs") << true << 3 << 90;   // 6! / 2!^3
}

void TestCardDeck::arrangementsAreEquallyLikely()
{
    QFETCH(bool, deal);
    QFETCH(int, size);
    QFETCH(int, outcomes);

    constexpr int kTrials = 60000;
    game::ClockSeededRandom generator(4242);
    // One source serves all trials, so each trial continues a single sequence rather than
    // restarting it.
    const game::RandomSource source = generator.source();
    std::map<std::vector<int>, int> counts;
    for (int t = 0; t < kTrials; ++t) {
        if (deal) {
            // Only slots 0..2·size−1 are counted; the entry at 2·size repeats the last slot and
            // adds no new arrangement.
            CardList list(2 * size + 1, 0);
            game::Deal(static_cast<std::int16_t>(size), static_cast<std::int16_t>(2 * size), list, source);
            ++counts[positions(list, 0, 2 * size - 1)];
        } else {
            CardList list(size + 1, 0);
            game::Shuffle(static_cast<std::int16_t>(size), list, source);
            ++counts[positions(list, 1, size)];
        }
    }

    // Every possible arrangement must occur at least once, and nothing outside them.
    QCOMPARE(static_cast<int>(counts.size()), outcomes);
    // For the shuffle of 4, that is 60000 / 24 = 2500 expected per arrangement.
    const double expected = static_cast<double>(kTrials) / outcomes;
    double chiSquare = 0.0;
    for (const auto& [arrangement, count] : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    const double freedom = outcomes - 1;
    // A chi-square value with k degrees of freedom has mean k and variance 2k, so the bound lies
    // six standard deviations above the mean: 23 + 6·√46 ≈ 63.7 for 24 outcomes, 89 + 6·√178 ≈
    // 169.1 for 90.
    const double bound = freedom + 6.0 * std::sqrt(2.0 * freedom);
    QVERIFY2(chiSquare < bound, qPrintable(QStringLiteral("chi-square %1, bound %2").arg(chiSquare).arg(bound)));
}

void TestCardDeck::drawsOutsideUnitIntervalStayInsideList_data()
{
    QTest::addColumn<double>("draw");
    // With r = floor(u·n) + 1, a draw of 1.0 at n = 7 would give 8, the sentinel above the
    // shuffled range; 5.0 goes further, -0.5 gives -3, and NaN gives no number at all.
    QTest::newRow("exactly one") << 1.0;
    QTest::newRow("far above one") << 5.0;
    QTest::newRow("negative") << -0.5;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestCardDeck::drawsOutsideUnitIntervalStayInsideList()
{
    QFETCH(double, draw);

    CardList list(9, kUntouched);
    // Every draw returns the same value, so all six exchanges use it.
    game::Shuffle(7, list, [draw] { return draw; });

    std::vector<int> shuffled = positions(list, 1, 7);
    std::sort(shuffled.begin(), shuffled.end());
    QCOMPARE(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(list[0], kUntouched);
    QCOMPARE(list[8], kUntouched);
}

void TestCardDeck::tooShortListIsRefused()
{
    // Twenty draws are more than any of these calls needs, so an exception here cannot be the
    // scripted source running out.
    ScriptedRandom random(std::vector<double>(20, 0.5));
    CardList list(14, kUntouched);  // positions 0..13: one short for 14 items

    // Shuffle(14) needs position 14, which a 14-entry list lacks.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game::Shuffle(14, list, random.source()));
    // Deal with 14 slots needs slotCount + 1 = 15 entries, and 12 slots cannot hold 7 pairs, which
    // are 14 cards; both are refused.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, game::Deal(7, 14, list, random.source()));
    CardList full(15, kUntouched);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, game::Deal(7, 12, full, random.source()));
    // Neither list changed, so each refusal comes before any write.
    QCOMPARE(list, CardList(14, kUntouched));
    QCOMPARE(full, CardList(15, kUntouched));
}

// The count is a 16-bit number; at its largest value the fill must stop at
// position 32767 rather than wrap round to negative positions.
void TestCardDeck::shuffleOfLargestCount()
{
    // 32767 items need 32769 entries, positions 0..32768, with both ends kept as sentinels.
    constexpr std::int16_t kLargest = std::numeric_limits<std::int16_t>::max();
    CardList list(std::size_t(kLargest) + 2, kUntouched);
    std::size_t draws = 0;
    game::Shuffle(kLargest, list, [&draws] {
        ++draws;
        return 0.5;
    });

    // One draw per position from 32767 down to 2, which is 32766 in all.
    QCOMPARE(draws, std::size_t(kLargest - 1));
    std::vector<int> shuffled = positions(list, 1, kLargest);
    std::sort(shuffled.begin(), shuffled.end());
    std::vector<int> all(kLargest);
    std::iota(all.begin(), all.end(), 1);
    QVERIFY(shuffled == all);
    QCOMPARE(list[0], kUntouched);
    QCOMPARE(list[std::size_t(kLargest) + 1], kUntouched);
}

void TestCardDeck::generatorDrawsInUnitInterval()
{
    game::ClockSeededRandom generator;
    double low = 1.0;
    double high = 0.0;
    for (int i = 0; i < 200000; ++i) {
        const double u = generator.next();
        QVERIFY(u >= 0.0 && u < 1.0);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    // The draws cover the interval, not a corner of it.
    QVERIFY(low < 0.001);
    // With 200000 uniform draws, the chance that none falls below 0.001 is 0.999^200000, about
    // e^−200, so these bounds fail only on a real defect.
    QVERIFY(high > 0.999);
}

void TestCardDeck::generatorSeeding()
{
    auto firstDraws = [](game::ClockSeededRandom& generator) {
        std::vector<double> draws(8);
        for (double& u : draws)
            u = generator.next();
        return draws;
    };

    game::ClockSeededRandom a(99);
    game::ClockSeededRandom b(99);
    // Equal seeds must give equal first eight draws.
    QCOMPARE(firstDraws(a), firstDraws(b));

    // Two re-seeds in quick succession still start different sequences.
    game::ClockSeededRandom clock;
    clock.reseed();
    const std::vector<double> afterFirst = firstDraws(clock);
    clock.reseed();
    // The first eight draws after each re-seed must differ.
    QVERIFY(firstDraws(clock) != afterFirst);
}

// No window or event loop is used, so main runs without a QApplication.
QTEST_APPLESS_MAIN(TestCardDeck)
#include "test_card_deck.moc"
