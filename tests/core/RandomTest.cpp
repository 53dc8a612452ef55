#include <gtest/gtest.h>

#include <string>

#include "core/Random.h"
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
  struct Case {
    uint32_t state;
    int32_t n;
    uint32_t next;
    int32_t draw;
  };
  // Worked out apart from the generator: next = state x 134775813 + 1 mod 2^32, draw = next x n div 2^32.
  const Case cases[] = {
      {0xffffffffu, 1000, 0xf7f77bfcu, 968},   // 4160191484 x 1000 / 2^32 = 968.6
      {0x12345678u, 121, 0xcb5b9059u, 96},     // the old state would draw 8
      {0x00000007u, 101, 0x383b9c24u, 22},     // the old state would draw 0
      {0x80000000u, INT32_MAX, 0x80000001u, 1073741823},  // both factors unsigned
  };
  test::FixedClock clock(0);
  Generator g(clock);
  for (const Case& c : cases) {
    g.SetState(c.state);
    EXPECT_EQ(g.Random(c.n), c.draw) << std::hex << c.state;
    EXPECT_EQ(g.State(), c.next) << std::hex << c.state;
  }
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

}  // namespace
}  // namespace vald
