// The odds of a battle as a window or a page says them, in the game's language:
// a line for each side's share of wins with its 95% interval, then the battles
// and their mean length.
#pragma once

#include <string>
#include <vector>

#include "frontend/Odds.h"
#include "text/Language.h"

namespace vald {

// tally.battles at least 1.
std::vector<std::string> OddsWording(Language language, const OddsTally& tally);

}  // namespace vald
