#include <gtest/gtest.h>

#include <limits>

#include "core/RealArith.h"

namespace vald {
namespace {

TEST(RealArith, TruncCutsTowardsZero) {
  const Real zero = 0;
  EXPECT_EQ(Trunc(2.99_r), 2);
  EXPECT_EQ(Trunc(-0.95_r), 0);
  EXPECT_EQ(Trunc(-2.0_r), -2);
  EXPECT_EQ(Trunc(-2.5_r), -2);
  EXPECT_EQ(Trunc(2147483647.9_r), 2147483647);
  EXPECT_EQ(Trunc(-2147483648.9_r), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Trunc(2147483648_r), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Trunc(1000000000000_r), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Trunc(zero / zero), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Trunc(1 / zero), std::numeric_limits<int32_t>::min());
}

TEST(RealArith, TruncTakesEveryBitOfTheExtendedValue) {
  // Just below a whole number by less than a double can tell: rounded to double first,
  // these would become 220 and -7.
  const Real below55 = Real(1) / static_cast<Real>(int64_t{1} << 55);
  const Real below60 = Real(1) / static_cast<Real>(int64_t{1} << 60);
  EXPECT_EQ(Trunc(Real(220) - below55), 219);
  EXPECT_EQ(Trunc(Real(-7) + below60), -6);
}

TEST(RealArith, ExtendedPrecisionDecidesWholeNumbers) {
  // 21 / 20 rounds to just below 1.05 in extended precision, so the fighter stands at 219.
  const Real x = static_cast<Real>(21) / 20 * 200 + 10;
  EXPECT_EQ(Trunc(x), 219);
}

}  // namespace
}  // namespace vald
