#include <gtest/gtest.h>

#include <limits>

#include "core/RealArith.h"

namespace vald {
namespace {

TEST(RealArith, TruncCutsTowardsZero) {
  EXPECT_EQ(Trunc(2.99L), 2);
  EXPECT_EQ(Trunc(-0.95L), 0);
  EXPECT_EQ(Trunc(-2.0L), -2);
  EXPECT_EQ(Trunc(-2.5L), -2);
  EXPECT_EQ(Trunc(2147483647.9L), 2147483647);
  EXPECT_EQ(Trunc(1e12L), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Trunc(std::numeric_limits<Real>::quiet_NaN()), std::numeric_limits<int32_t>::min());
}

TEST(RealArith, TruncTakesEveryBitOfTheExtendedValue) {
  // Just below a whole number by less than a double can tell: rounded to double first,
  // these would become 220 and -7.
  EXPECT_EQ(Trunc(220.0L - 0x1p-55L), 219);
  EXPECT_EQ(Trunc(-7.0L + 0x1p-60L), -6);
}

}  // namespace
}  // namespace vald
