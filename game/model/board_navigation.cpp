#include "game/model/board_navigation.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <tuple>

namespace game {
namespace {

// Positions along the direction of travel (main) and across it (cross),
// doubled centres so that everything stays in whole numbers.
struct Axes {
    int main;
    int cross;
    int crossStart;
    int crossEnd;
};

Axes axesOf(const CardArea& card, Direction direction)
{
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const int x = 2 * card.left + card.width;
    const int y = 2 * card.top + card.height;
    if (horizontal)
        return {x, y, card.top, card.top + card.height};
    return {y, x, card.left, card.left + card.width};
}

bool forward(Direction direction) { return direction == Direction::Right || direction == Direction::Down; }

}  // namespace

int neighbourCard(const std::vector<CardArea>& cards, int from, Direction direction)
{
    if (from < 0 || from >= int(cards.size()))
        return -1;
    const Axes here = axesOf(cards[size_t(from)], direction);
    // Ranked by: not in the same row or column, then the distance, then the
    // cross position, so that ties go to the upper or left card.
    using Rank = std::tuple<bool, long, int>;
    Rank best{true, std::numeric_limits<long>::max(), 0};
    int found = -1;
    for (int card = 0; card < int(cards.size()); ++card) {
        const Axes there = axesOf(cards[size_t(card)], direction);
        const int ahead = forward(direction) ? there.main - here.main : here.main - there.main;
        if (card == from || ahead <= 0)
            continue;
        const bool sameLine = there.crossStart < here.crossEnd && here.crossStart < there.crossEnd;
        // Off the line, a step across counts double, so that the card
        // diagonally next to it wins over one far along a crossing line.
        const long distance = sameLine ? ahead : long(ahead) + 2L * std::abs(there.cross - here.cross);
        const Rank rank{!sameLine, distance, there.cross};
        if (rank < best) {
            best = rank;
            found = card;
        }
    }
    return found;
}

std::vector<int> readingOrderOf(const std::vector<CardArea>& cards)
{
    std::vector<int> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return cards[size_t(a)].top < cards[size_t(b)].top; });
    // A row holds the cards whose tops lie within half a card of its first
    // card's top; each row reads from the left.
    for (auto row = order.begin(); row != order.end();) {
        const CardArea& first = cards[size_t(*row)];
        const auto end = std::find_if(row, order.end(), [&](int card) {
            return 2 * (cards[size_t(card)].top - first.top) >= first.height;
        });
        std::stable_sort(row, end, [&](int a, int b) { return cards[size_t(a)].left < cards[size_t(b)].left; });
        row = end;
    }
    return order;
}

}  // namespace game
