#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/Random.h"
#include "core/RealArith.h"
#include "core/ValdType.h"
#include "Draws.h"

namespace vald {
namespace {

TEST(Random, EdgeRangesGiveZero) {
  test::FixedClock clock(0);
  Generator g(clock);
  for (uint32_t state : {0u, 1u, 0x7fffffffu, 0xffffffffu}) {
    g.SetState(state);
    EXPECT_EQ(g.Random(0), 0);
    EXPECT_EQ(g.Random(1), 0);
  }
}

TEST(Random, FirstDigitsOfEveryRunAreFixed) {
  // State 0 at start: the Random button before the first build always rolls these.
  test::FixedClock clock(12345);
  Generator g(clock);
  std::string digits;
  for (int i = 0; i < 20; ++i) digits += static_cast<char>('0' + g.Random(10));
  EXPECT_EQ(digits, "00822631340408029373");
}

TEST(Random, DrawIsUpperHalfOfProductWithNewState) {
  test::FixedClock clock(0);
  Generator g(clock);
  g.SetState(0xffffffffu);
  // s becomes 0xffffffff * 134775813 + 1 = 0xf7f7f7fc mod 2^32 (134775813 = 0x08088405).
  const uint32_t next = 0xffffffffu * 134775813u + 1u;
  EXPECT_EQ(g.Random(1000), static_cast<int32_t>((uint64_t{next} * 1000u) >> 32));
  EXPECT_EQ(g.State(), next);
}

TEST(Random, RandomizeReadsTimeOfDay) {
  SteppingClock clock(86'399'990, 7);
  Generator g(clock);
  g.Randomize();
  EXPECT_EQ(g.State(), 86'399'990u);
  g.Randomize();
  EXPECT_EQ(g.State(), 86'399'997u);
  g.Randomize();
  EXPECT_EQ(g.State(), 4u);  // wraps at midnight
}

TEST(Random, UtcClockStaysWithinADay) {
  UtcClock clock;
  EXPECT_LT(clock.TimeOfDayMs(), kMsPerDay);
}

TEST(Random, StateSearchHelperFindsChosenDraws) {
  test::FixedClock clock(0);
  Generator g(clock);
  g.SetState(test::StateForDraws({{121, 0}, {101, 100}, {8, 7}}));
  EXPECT_EQ(g.Random(121), 0);
  EXPECT_EQ(g.Random(101), 100);
  EXPECT_EQ(g.Random(8), 7);
}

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

TEST(RealArith, ExtendedPrecisionDecidesWholeNumbers) {
  // 21 / 20 rounds to just below 1.05 in extended precision; double would give 220.
  const Real x = static_cast<Real>(21) / 20 * 200 + 10;
  EXPECT_EQ(Trunc(x), 219);
  EXPECT_EQ(static_cast<int>(21.0 / 20.0 * 200.0 + 10.0), 220);
}

TEST(ValdType, FieldsByIndexAndByName) {
  TFighter f;
  for (int i = 0; i < kStatCount; ++i) f[i] = 100 + i;
  EXPECT_EQ(f.Class, 100);
  EXPECT_EQ(f.HP, 102);
  EXPECT_EQ(f.Luck, 108);
  EXPECT_EQ(f.NextExp, 112);
  f.Speed = -7;
  EXPECT_EQ(f[kSpeed], -7);
  EXPECT_EQ(OtherSide[0], 1);
  EXPECT_EQ(OtherSide[1], 0);
  EXPECT_EQ(OtherSide[2], 2);
}

}  // namespace
}  // namespace vald
