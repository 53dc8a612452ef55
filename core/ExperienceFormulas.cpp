// What the winner learns from the loser, and the tier its promotion score reaches.
#include "ExperienceFormulas.h"

#include "RealArith.h"

namespace vald {

namespace {

inline constexpr int32_t kTierScore = 300;
inline constexpr int32_t kTopTier = 2;

}  // namespace

int32_t ExperienceGain(const TFighter& l) {
  return Trunc(Sqrt(static_cast<Real>(l.MaxHP + l.MaxMP)) + 0.5_r * (l.Might + l.Intellect + l.Armor + l.Speed + l.Luck));
}

int32_t PromotionTier(const TFighter& w, int family) {
  const uint8_t* row = GrowthTable[family];
  const Real score = static_cast<Real>(w.MaxHP) / row[14] + static_cast<Real>(w.MaxMP) / row[15] + w[row[16]] +
                     w[row[17]] + w[row[18]] * 0.8_r + w[row[19]] * 0.6_r + w[row[20]] * 0.5_r;
  const int32_t tier = Trunc(score) / kTierScore;
  return tier > kTopTier ? kTopTier : tier;
}

}  // namespace vald
