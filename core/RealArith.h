// Real arithmetic of the rules: 80-bit extended precision, cut towards zero.
// Where long double is the x87 extended type it does the work; elsewhere (and on request)
// SoftExtended gives the same bits.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#if VALDRIM_SOFT_REAL
#include "SoftExtended.h"
#endif

namespace vald {

#if VALDRIM_SOFT_REAL

using Real = SoftExtended;

inline constexpr int32_t Trunc(Real x) { return x.TruncToInt32(); }
inline Real Sqrt(Real x) { return x.Sqrt(); }

#else

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::radix == 2,
              "long double is not the 80-bit extended type: build with VALDRIM_SOFT_REAL");

using Real = long double;

// Drops the fraction. A value outside the 32-bit range (or NaN) gives the
// x87 "integer indefinite" value, as the hardware conversion does.
inline int32_t Trunc(Real x) {
  if (!(x > -2147483649.0L && x < 2147483648.0L)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);
}

inline Real Sqrt(Real x) { return std::sqrt(x); }

#endif

// A plain decimal number as an exact fraction: "0.005" is 5 / 1000.
struct DecimalFraction {
  int64_t numerator = 0;
  int64_t denominator = 1;
};

template <char... Chars>
consteval DecimalFraction ParseDecimal() {
  DecimalFraction f;
  bool afterPoint = false;
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 10;
  for (const char c : {Chars...}) {
    if (c == '\'') continue;
    if (c == '.' && !afterPoint) {
      afterPoint = true;
      continue;
    }
    if (c < '0' || c > '9') throw "a real literal takes only decimal digits and one point";
    if (f.numerator > kLimit || f.denominator > kLimit) throw "a real literal takes at most 18 digits";
    f.numerator = f.numerator * 10 + (c - '0');
    if (afterPoint) f.denominator *= 10;
  }
  return f;
}

// The nearest Real to a decimal literal, 0.3_r for the rules' 0.3: the exact fraction rounded
// once, whatever the compiler makes of its own long double literals.
template <char... Chars>
consteval Real operator""_r() {
  constexpr DecimalFraction f = ParseDecimal<Chars...>();
  return static_cast<Real>(f.numerator) / static_cast<Real>(f.denominator);
}

}  // namespace vald
