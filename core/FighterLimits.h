// Whether a fighter record is one the rules can produce: a fighter built from its
// ten digits, then grown only by the rules' own level-ups. Records that come from
// outside the game (a pasted code) are checked against it before they fight.
#pragma once

#include <array>
#include <cstdint>

#include "ValdType.h"

namespace vald {

using FighterDigits = std::array<int32_t, 10>;

// A living fighter (HP at least 1) born from digits.
bool RulesCanProduce(const TFighter& fighter, const FighterDigits& digits);

}  // namespace vald
