#pragma once
// What a card face is called when it is read out: the value of the coin or
// banknote in its picture.

#include "platform/formdef.h"

#include <QString>

#include <vector>

namespace game {

// "2 euro" for Coin2Euro, "50 cent" for Coin50Cent, "100 euro" for
// Note100Euro and its large print; empty for a picture of no money.
QString FaceName(const QString& picture);

// The names of the faces a game window holds, by face number.
std::vector<QString> FaceNames(const platform::FormDef& window);

}  // namespace game
