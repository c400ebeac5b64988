#pragma once
// Makes the three game windows known to Forms under their names, so that
// Forms::instance().Show("frmmunten") and the like build them on first use.

namespace game {

void registerGameWindows();

}  // namespace game
