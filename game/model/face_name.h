#pragma once
// What a card face is called when it is read out: the value of the coin or
// banknote in its picture.

#include <string>
#include <string_view>

namespace game {

// "2 euro" for Coin2Euro, "50 cent" for Coin50Cent, "100 euro" for
// Note100Euro and its large print; empty for a picture of no money.
std::string faceName(std::string_view picture);

}  // namespace game
