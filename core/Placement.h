#pragma once

#include <cstdint>

namespace vald {

// Left edge of side One's picture from the two sides' HP; side Two stands kSideSpacing to its right.
int32_t FighterLeft(int32_t hpOne, int32_t hpTwo);
inline constexpr int32_t kSideSpacing = 58;

}  // namespace vald
