#include "game/model/card_list.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace game {

void Shuffle(std::int16_t numberOfItems, std::span<std::int16_t> numberList, const RandomSource& random)
{
    if (numberOfItems < 1)
        return;
    if (numberList.size() <= static_cast<std::size_t>(numberOfItems))
        throw std::out_of_range("Shuffle: list does not reach the last position");

    // An int counter: a 16-bit one would wrap past 32767 and never end.
    for (int i = 1; i <= numberOfItems; ++i)
        numberList[i] = static_cast<std::int16_t>(i);

    for (int n = numberOfItems; n >= 2; --n) {
        const double u = random();
        // r = floor(u * n) + 1 lies in 1..n for 0 <= u < 1; a source breaking
        // that promise is pinned to the nearest end rather than reaching past the list.
        int r = 1;
        if (u >= 1.0)
            r = n;
        else if (u > 0.0)
            r = static_cast<int>(std::floor(u * n)) + 1;
        std::swap(numberList[n], numberList[r]);
    }
}

void foldIntoPairs(std::int16_t pairCount, std::int16_t slotCount, std::span<std::int16_t> cardList)
{
    for (int j = 1; j <= slotCount; ++j) {
        if (cardList[j] > pairCount)
            cardList[j] = static_cast<std::int16_t>(cardList[j] - pairCount);
        cardList[j] = static_cast<std::int16_t>(cardList[j] - 1);
        cardList[j - 1] = cardList[j];
    }
}

void Deal(std::int16_t pairCount, std::int16_t slotCount, std::span<std::int16_t> cardList,
          const RandomSource& random)
{
    if (pairCount < 1 || slotCount != 2 * pairCount)
        throw std::invalid_argument("Deal: slot count must be twice a positive pair count");
    if (cardList.size() <= static_cast<std::size_t>(slotCount))
        throw std::invalid_argument("Deal: card list needs one entry more than there are slots");
    Shuffle(slotCount, cardList, random);
    foldIntoPairs(pairCount, slotCount, cardList);
}

}  // namespace game
