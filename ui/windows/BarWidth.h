// How wide a stat bar is drawn.
#pragma once

#include <cstdint>

#include "core/RealArith.h"

namespace vald {

inline constexpr int kBarPictureWidth = 150;

// The value's share of the maximum, times the picture's 150 pixels: the quotient
// first, in extended precision, then the product, with the fraction dropped. Zero
// or less shows nothing; more than 150 shows the whole picture.
inline int32_t BarWidth(int32_t value, int32_t maximum) {
  return Trunc(static_cast<Real>(value) / maximum * kBarPictureWidth);
}

}  // namespace vald
