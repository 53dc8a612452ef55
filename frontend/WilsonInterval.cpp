#include "frontend/WilsonInterval.h"

#include <algorithm>
#include <cmath>

namespace vald {

ShareOfWins WilsonInterval(uint64_t wins, uint64_t battles) {
  // The normal distribution's 97.5% quantile.
  constexpr double z = 1.959963984540054;
  const double n = static_cast<double>(battles);
  const double p = static_cast<double>(wins) / n;
  const double z2n = z * z / n;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2n / (4 * n)) / (1 + z2n);
  ShareOfWins s;
  s.share = p;
  // At none or all of the battles the bound is exact; rounding would leave it a hair off.
  s.low = wins == 0 ? 0 : std::max(0.0, centre - half);
  s.high = wins == battles ? 1 : std::min(1.0, centre + half);
  return s;
}

}  // namespace vald
