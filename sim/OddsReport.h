// valdrim-sim --odds: plays the odds of two fighters on every core and prints
// them, as a few lines of text or as one JSON object.
#pragma once

#include <ostream>

#include "SimOptions.h"
#include "frontend/Odds.h"

namespace vald {

// options.odds is set. The battles as the options ask, on every core.
OddsTally PlayOddsOf(const SimOptions& options);

void WriteOdds(const SimOptions& options, const OddsTally& tally, std::ostream& out);

}  // namespace vald
