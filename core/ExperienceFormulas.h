// The formulas of experience and promotion, apart from the draws of a level-up.
#pragma once

#include <cstdint>

#include "ValdType.h"

namespace vald {

// What the winner learns from the loser as it fell.
int32_t ExperienceGain(const TFighter& loser);

// Tier 0 to 2 within the fighter's family, from its weighted promotion score.
// No family has a fourth tier: a score of 900 or more keeps the highest one.
int32_t PromotionTier(const TFighter& fighter, int family);

}  // namespace vald
