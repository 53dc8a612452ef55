// Real arithmetic of the rules: 80-bit extended precision, cut towards zero.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vald {

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::radix == 2,
              "the battle rules need long double to be the 80-bit extended type");

using Real = long double;

// Drops the fraction. A value outside the 32-bit range (or NaN) gives the
// x87 "integer indefinite" value, as the hardware conversion does.
inline int32_t Trunc(Real x) {
  if (!(x > -2147483649.0L && x < 2147483648.0L)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);
}

inline Real Sqrt(Real x) { return std::sqrt(x); }

}  // namespace vald
