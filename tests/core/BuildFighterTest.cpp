#include <gtest/gtest.h>

#include "Draws.h"
#include "core/NewFighterClass.h"
#include "../GameTestAccess.h"

namespace vald {
namespace {

using Draw = std::pair<int32_t, int32_t>;

DigitTable::value_type DigitsOf(const char* text) {
  DigitTable::value_type d{};
  for (int i = 0; i < 10; ++i) d[i] = text[i] - '0';
  return d;
}

struct BuildCase {
  const char* name;
  const char* digits;
  std::vector<Draw> draws;  // the first draws of the build, in order
  std::vector<std::pair<int, int32_t>> expected;  // stat, value
};

void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class BuildFighterCases : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildFighterCases, StatFollowsDigitsAndDraws) {
  const BuildCase& c = GetParam();
  test::RecordedGame g;
  StateOf(g.game).Digits[1] = DigitsOf(c.digits);
  g.clock.Set(test::StateForDraws(c.draws));
  g.game.BuildFighter(1);
  for (const auto& [stat, value] : c.expected) EXPECT_EQ(g.two()[stat], value) << "stat " << stat;
}

// Seed 0 draws 0 and 3 for HP and MP, 13, 3, 4, 10 and 5 for the attributes and 5 for NextExp.
const std::vector<Draw> kSeedZeroDraws = {{121, 0}, {121, 3}, {16, 13}, {16, 3}, {16, 4}, {16, 10}, {16, 5}, {31, 5}};

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BuildFighterCases,
    ::testing::Values(
        // digits 3 and 5 zero, 6 and 7 nine, draw 0: 100 - 81
        BuildCase{"LowestHP", "0000009900", {{121, 0}}, {{kHP, 19}}},
        BuildCase{"HighestHP", "0009090000", {{121, 120}}, {{kHP, 238}}},
        BuildCase{"MPUsesDigits0And9Minus2Times7", "5030000204", {{121, 7}, {121, 50}},
                  {{kMP, 50 + 100 + 5 + 4 - 6}}},
        // t = 0 + 5 - 9 - 9 = -13 is mirrored to 13, plus one
        BuildCase{"NegativeAttributeIsMirrored", "9090000000", {{121, 0}, {121, 0}, {16, 0}}, {{kMight, 14}}},
        BuildCase{"ZeroAttributeIsOne", "5000000000", {{121, 0}, {121, 0}, {16, 0}}, {{kMight, 1}}},
        // Intellect adds digit 1 twice
        BuildCase{"IntellectCountsDigit1Twice", "0900000000", {{121, 0}, {121, 0}, {16, 0}, {16, 0}}, {{kIntellect, 24}}},
        BuildCase{"AllNinesAttributeTop", "9999999999", {{121, 0}, {121, 0}, {16, 15}}, {{kMight, 30}}},
        BuildCase{"AllNinesHPBottom", "9999999999", {{121, 0}}, {{kHP, 37}}},
        BuildCase{"NextExpTop", "0000000000",
                  {{121, test::kAny}, {121, test::kAny}, {16, test::kAny}, {16, test::kAny}, {16, test::kAny},
                   {16, test::kAny}, {16, test::kAny}, {31, 30}},
                  {{kNextExp, 90}}},
        // Ten different digits, with digits 2, 6 and 7 (the multiplied ones) above 0: moving any
        // position of any row of either formula table to another digit changes a value below.
        // d = 3 9 1 7 5 0 2 8 4 6
        BuildCase{"EveryPositionCountsA", "3917502846", kSeedZeroDraws,
                  {{kHP, 91},          // 0 + 100 + d3 7 + d5 0 - d6 2 x d7 8
                   {kMP, 104},         // 3 + 100 + d0 3 + d9 6 - d2 1 x d7 8
                   {kMight, 24},       // 13 + 5 + d4 5 + d5 0 + d8 4 - d0 3 - d2 1 = 23
                   {kIntellect, 20},   // 3 + 5 + d1 9 + d1 9 + d4 5 - d7 8 - d8 4 = 19
                   {kArmor, 15},       // 4 + 5 + d9 6 + d5 0 + d2 1 - d5 0 - d6 2 = 14
                   {kSpeed, 17},       // 10 + 5 + d8 4 + d3 7 + d4 5 - d1 9 - d9 6 = 16
                   {kLuck, 7},         // 5 + 5 + d3 7 + d6 2 + d2 1 - d4 5 - d1 9 = 6
                   {kMaxHP, 91}, {kMaxMP, 104}, {kLevel, 1}, {kExp, 0},
                   {kNextExp, 65},     // (5 + 10) x 1 + 50
                   {kClass, 3}}},      // P 39, M 37: Crusader
        // d = 2 0 1 4 3 6 8 7 9 5; Intellect's t is negative
        BuildCase{"EveryPositionCountsB", "2014368795", kSeedZeroDraws,
                  {{kHP, 54},          // 0 + 100 + d3 4 + d5 6 - d6 8 x d7 7
                   {kMP, 103},         // 3 + 100 + d0 2 + d9 5 - d2 1 x d7 7
                   {kMight, 34},       // 13 + 5 + d4 3 + d5 6 + d8 9 - d0 2 - d2 1 = 33
                   {kIntellect, 6},    // 3 + 5 + d1 0 + d1 0 + d4 3 - d7 7 - d8 9 = -5
                   {kArmor, 8},        // 4 + 5 + d9 5 + d5 6 + d2 1 - d5 6 - d6 8 = 7
                   {kSpeed, 27},       // 10 + 5 + d8 9 + d3 4 + d4 3 - d1 0 - d9 5 = 26
                   {kLuck, 21},        // 5 + 5 + d3 4 + d6 8 + d2 1 - d4 3 - d1 0 = 20
                   {kMaxHP, 54}, {kMaxMP, 103}, {kLevel, 1}, {kExp, 0}, {kNextExp, 65},
                   {kClass, 0}}}),     // P 42, M 33: Knight
    [](const auto& test) { return std::string(test.param.name); });

TEST(BuildFighter, FirstBuildFromStateZeroWithZeroDigits) {
  // Seed 0 draws 0, 3, 13, 3, 4, 10, 5, 5 for HP, MP, the five attributes and NextExp.
  test::RecordedGame g;
  g.game.BuildFighter(0);
  const TFighter& f = g.one();
  EXPECT_EQ(f.HP, 100);
  EXPECT_EQ(f.MP, 103);
  EXPECT_EQ(f.Might, 19);
  EXPECT_EQ(f.Intellect, 9);
  EXPECT_EQ(f.Armor, 10);
  EXPECT_EQ(f.Speed, 16);
  EXPECT_EQ(f.Luck, 11);
  EXPECT_EQ(f.NextExp, 65);
  EXPECT_EQ(f.Class, 3);  // power 29, magic 25
}

TEST(BuildFighter, DrawsExactlyEightNumbersAndReplacesTheWholeRecord) {
  test::RecordedGame g;
  g.clock.Set(4242);
  g.one() = test::MakeFighter(11, 900, 900);
  g.one().Exp = 77;
  g.one().Level = 9;
  g.game.BuildFighter(0);

  Generator reference(g.clock);
  reference.Randomize();
  for (int i = 0; i < 8; ++i) reference.Random(2);
  EXPECT_EQ(GeneratorOf(g.game).State(), reference.State());
  EXPECT_EQ(g.one().Level, 1);
  EXPECT_EQ(g.one().Exp, 0);
  EXPECT_EQ(g.two(), TFighter{});  // the other side is untouched
}

TEST(BuildFighter, Digit5NeverChangesArmor) {
  auto armorWithDigit5 = [](int digit) {
    test::RecordedGame g;
    g.clock.Set(777);
    StateOf(g.game).Digits[0] = DigitsOf("1234567890");
    StateOf(g.game).Digits[0][5] = digit;
    g.game.BuildFighter(0);
    return std::pair{g.one().Armor, g.one().Might};
  };
  const auto [armor, might] = armorWithDigit5(0);
  for (int digit = 1; digit <= 9; ++digit) {
    const auto [otherArmor, otherMight] = armorWithDigit5(digit);
    EXPECT_EQ(otherArmor, armor) << "digit 5 = " << digit;
    EXPECT_NE(otherMight, might) << "digit 5 = " << digit;  // while Might does follow it
  }
}

TEST(BuildFighter, SameClockAndDigitsGiveIdenticalFighters) {
  test::RecordedGame g;
  g.clock.Set(31'415'926);
  StateOf(g.game).Digits[0] = StateOf(g.game).Digits[1] = DigitsOf("3141592653");
  g.game.BuildFighter(0);
  g.game.BuildFighter(1);
  EXPECT_EQ(g.one(), g.two());
}

TEST(BuildFighter, EveryNewFighterIsATierZeroLevelOneFighter) {
  test::RecordedGame g;
  for (uint32_t seed = 0; seed < 3000; ++seed) {
    g.clock.Set(seed * 2654435761u);
    for (int row = 0; row < 10; ++row) StateOf(g.game).Digits[0][row] = static_cast<int32_t>((seed / (row + 1)) % 10);
    g.game.BuildFighter(0);
    const TFighter& f = g.one();
    ASSERT_EQ(f.Level, 1);
    ASSERT_EQ(f.Exp, 0);
    ASSERT_EQ(f.MaxHP, f.HP);
    ASSERT_EQ(f.MaxMP, f.MP);
    ASSERT_TRUE(f.HP >= 19 && f.HP <= 238) << f.HP;
    ASSERT_TRUE(f.MP >= 19 && f.MP <= 238) << f.MP;
    ASSERT_TRUE(f.NextExp >= 60 && f.NextExp <= 90) << f.NextExp;
    ASSERT_EQ(f.Class % 3, 0);
    for (int stat = kMight; stat <= kLuck; ++stat) ASSERT_TRUE(f[stat] >= 1 && f[stat] <= 48);
  }
}

struct ClassCase {
  int32_t might, intellect, armor, speed;
  int32_t expected;
};

TEST(NewFighterClass, PartitionByMagicToPowerRatio) {
  const ClassCase cases[] = {
      {4, 3, 3, 3, 0},   // P 7, M 6: 7M = 6P falls to Knight
      {20, 1, 20, 1, 0},  // pure power
      {3, 3, 3, 3, 3},   // P = M: Crusader
      {10, 11, 10, 10, 6},  // P 20, M 21: 7P 140 > 6M 126, Master
      {3, 4, 3, 3, 9},   // P 6, M 7: 6M = 7P falls to Wizard
      {5, 6, 5, 5, 6},   // P 10, M 11: Master
      {1, 20, 1, 20, 9},  // pure magic
      {7, 6, 6, 6, 3},   // P 13, M 12: 6P 78 < 7M 84, Crusader
      // One either side of each tie: 6P - 7M, 7P - 6M = 1 or -1.
      {3, 2, 3, 3, 0},   // P 6, M 5: 6P 36 > 7M 35, Knight
      {4, 3, 4, 4, 3},   // P 8, M 7: 6P 48 < 7M 49, Crusader
      {4, 4, 3, 4, 6},   // P 7, M 8: 7P 49 > 6M 48, Master
      {3, 3, 2, 3, 9},   // P 5, M 6: 7P 35 < 6M 36, Wizard
  };
  for (const ClassCase& c : cases) {
    const int32_t got = NewFighterClass(c.might, c.intellect, c.armor, c.speed);
    EXPECT_EQ(got, c.expected) << c.might << ' ' << c.intellect << ' ' << c.armor << ' ' << c.speed;
  }
}

}  // namespace
}  // namespace vald
