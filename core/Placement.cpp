// Where the two fighters stand: side One slides by the ratio of the two sides' HP.
#include "Placement.h"

#include "RealArith.h"

namespace vald {

namespace {

inline constexpr Real kPixelsPerRatio = 200;
inline constexpr Real kPlacementOffset = 10;
inline constexpr int32_t kMaxLeft = 320;

}  // namespace

int32_t FighterLeft(int32_t hpOne, int32_t hpTwo) {
  if (hpTwo == 0) return kMaxLeft;
  const int32_t x = Trunc(static_cast<Real>(hpOne) / hpTwo * kPixelsPerRatio + kPlacementOffset);
  return x > kMaxLeft ? kMaxLeft : x;
}

}  // namespace vald
