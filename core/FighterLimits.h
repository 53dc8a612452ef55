// Whether a fighter record is one the rules can produce: a fighter built from its
// ten digits, then changed only by the rules: level-ups, Curses that cut its
// attributes for good, the restore keys. Records that come from outside the game
// (a pasted code) are checked against it before they fight.
#pragma once

#include <array>
#include <cstdint>

#include "ValdType.h"

namespace vald {

// A living fighter (HP at least 1) born from digits.
bool RulesCanProduce(const TFighter& fighter, const FighterDigits& digits);

// A side that has had no fighter yet: all zero, but for the HP and MP that the
// restore keys set to 1 (or to the maximum, 0) before the first battle.
bool NotYetBuilt(const TFighter& fighter);

}  // namespace vald
