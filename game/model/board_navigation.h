#pragma once
// Moving between the cards of a board with the arrow keys, by where the cards
// lie on screen: boards may have empty cells and slot numbers that do not
// follow reading order.

#include <vector>

namespace game {

struct CardArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class Direction { Left, Right, Up, Down };

// The card reached from card `from` in that direction: the nearest card in
// the same row (or column) beyond it, skipping empty cells; when that row has
// none, the nearest card further on in that direction at all. -1 when no card
// lies in that direction or `from` is no card.
int neighbourCard(const std::vector<CardArea>& cards, int from, Direction direction);

// The cards in reading order: by rows from the top, each row from the left.
std::vector<int> readingOrderOf(const std::vector<CardArea>& cards);

}  // namespace game
