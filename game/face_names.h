#pragma once
// The names of the faces a game window holds, read out when a card turns.

#include "platform/forms/formdef.h"

#include <QString>

#include <vector>

namespace game {

// By face number: the pictures of the window's imgChoice holders, gaps
// (an index no holder has) left empty.
std::vector<QString> faceNamesOf(const platform::FormDef& window);

}  // namespace game
