/*
 * Plays the end of a won battle against a fixed clock and checks what the winner gains:
 * experience, at most one level, capped growth, partial recovery, and the class its score calls
 * for. Most tests put a winner in a Won, which adds a beaten loser and names the sides, then let
 * Award pick the clock reading that makes the reseeded generator give chosen draws. Results are
 * read back from the winner's record and from the recorded display calls. ExperienceGain and
 * PromotionTier are also called directly, so their limits can be tested without growth in the way.
 */
#include <gtest/gtest.h>

#include "Draws.h"
#include "core/ExperienceFormulas.h"
#include "../GameTestAccess.h"

namespace vald {
namespace {

using Draw = std::pair<int32_t, int32_t>;

// A battle just won by side One against a loser worth `gain` experience (MaxHP + MaxMP
// 100 + 44 and attributes summing to 61 are worth 42).
struct Won {
  // The winner goes in as side One and as the Attacker, because AwardExperience rewards whichever
  // side Attacker names. The loser's total is 144 / 12 + 61 / 2 = 42.5, cut to 42, so a winner
  // whose NextExp is at most 42 gains a level from an Exp of 0.
  explicit Won(TFighter winner) {
    g.one() = winner;
    g.two() = test::MakeFighter(0, 100, 44);
    TFighter& l = g.two();
    l.Might = 20, l.Intellect = 10, l.Armor = 11, l.Speed = 10, l.Luck = 10;
    // A loser is at or below 0 HP when experience is awarded. The gain still comes to 42, since it
    // is reckoned from MaxHP and MaxMP.
    l.HP = -3;
    StateOf(g.game).Attacker = 0;
    StateOf(g.game).Defender = 1;
  }
  void Award(const std::vector<Draw>& draws) {
    // The clock is set, not the generator, because a level-up reseeds from the clock and would
    // discard a state set directly. The reading becomes the new state, so the first pair in draws
    // is the first number of the level-up, the one for NextExp.
    g.clock.Set(test::StateForDraws(draws));
    g.game.AwardExperience();
  }
  test::RecordedGame g;
};

// The sum is cut once, after adding: 12 + 30.5 gives 42. With no attributes and maxima of 1 the
// sum is 2 / 12, which cuts to 0 and is raised to 1, so a win is worth at least one point.
TEST(AwardExperience, GainFromTheLoserAsItFell) {
  TFighter l = test::MakeFighter(0, 100, 44);
  l.Might = 20, l.Intellect = 10, l.Armor = 11, l.Speed = 10, l.Luck = 10;
  EXPECT_EQ(ExperienceGain(l), 42);  // 12 + 30.5
  l.Might = l.Intellect = l.Armor = l.Speed = l.Luck = 0;
  l.MaxHP = 1, l.MaxMP = 1;
  EXPECT_EQ(ExperienceGain(l), 1);
}

// The loser adds 42 to Exp before the comparison, so 10 becomes 52 and misses 53, while 18 becomes
// 60 and meets 60. The old threshold is then subtracted and a new one drawn from the level held
// before the rise. An empty trace means that no display call was made at all.
TEST(AwardExperience, LevelUpOnlyFromTheThresholdAndAtMostOnce) {
  struct Case {
    const char* name;
    int32_t level, exp, nextExp;
    int32_t nextExpDraw;  // Random(31) of a level-up
    int32_t levelAfter, expAfter, nextExpAfter;
    const char* trace;
  };
  const Case cases[] = {
      {"one short of the threshold", 1, 10, 53, 0, 1, 52, 53, ""},
      // (0 + 10) x old level 1 + 50
      {"exactly the threshold", 1, 18, 60, 0, 2, 0, 60, "box \"Level UP\" \"-= 1 =- Level UP\"\n"},
      {"one past the threshold", 1, 19, 60, 0, 2, 1, 60, "box \"Level UP\" \"-= 1 =- Level UP\"\n"},
      // 342 - 60 stays above the new threshold (30 + 10) x 2 + 50
      {"worth several levels", 2, 300, 60, 30, 3, 282, 130, "box \"Level UP\" \"-= 1 =- Level UP\"\n"},
  };
  for (const Case& c : cases) {
    TFighter w = test::MakeFighter(0);
    w.Level = c.level;
    w.Exp = c.exp;
    w.NextExp = c.nextExp;
    Won won(w);
    won.Award({{31, c.nextExpDraw}});
    EXPECT_EQ(won.g.one().Level, c.levelAfter) << c.name;
    EXPECT_EQ(won.g.one().Exp, c.expAfter) << c.name;
    EXPECT_EQ(won.g.one().NextExp, c.nextExpAfter) << c.name;
    EXPECT_EQ(won.g.trace(), c.trace) << c.name;
  }
}

// Growth comes first, is capped, and then 30 percent of the new maximum is added to what the
// fighter has left, itself held at that maximum. For example MaxHP 100 grows by 15 + 5 to 120, and
// HP 5 + 36 gives 41. A recovery reckoned from the old maximum would give 35.
TEST(AwardExperience, GrowthIsCappedAndRecoveryUsesTheGrownMaximum) {
  struct Case {
    const char* name;
    // Stat index and value, written over a plain fighter of level 1 with maxima of 100 and
    // attributes of 10. Stats left out keep those values.
    std::vector<std::pair<int, int32_t>> before;
    // The draws follow the order of growth, so a case must list those before the stat it tests.
    // Draws after the last listed one are left to chance and touch no stat named in after.
    std::vector<Draw> draws;
    std::vector<std::pair<int, int32_t>> after;
  };
  // Knight family draws: NextExp 31, MaxHP 16 (+15), MaxMP 11, Might 3 (+2), ...
  const Case cases[] = {
      {"MaxHP capped at 1000", {{kMaxHP, 995}, {kHP, 995}}, {{31, 0}, {16, 5}}, {{kMaxHP, 1000}, {kHP, 1000}}},
      {"attribute capped at 255", {{kMight, 254}}, {{31, 0}, {16, 0}, {11, 0}, {3, 1}}, {{kMight, 255}}},
      {"HP 5 of a MaxHP grown to 120 ends at 41", {{kHP, 5}}, {{31, 0}, {16, 5}}, {{kMaxHP, 120}, {kHP, 41}}},
      {"MP recovery held at MaxMP", {{kMP, 95}}, {{31, 0}, {16, 0}, {11, 0}}, {{kMaxMP, 100}, {kMP, 100}}},
      {"shares of 34.8 and 31.8 are cut to 34 and 31", {{kHP, 5}, {kMP, 5}}, {{31, 0}, {16, 1}, {11, 6}},
       {{kMaxHP, 116}, {kHP, 39}, {kMaxMP, 106}, {kMP, 36}}},
      // Either side of each limit, on the promoted fighters that reach them. With draws of 0 a Rose Knight
      // grows MaxHP by 15; an Archmage (Wizard family: draws of 6 for MaxHP, 11 for MaxMP, then 2, 5, 3, 2
      // and 4 for the attributes) grows MaxMP by 15 and Luck by 2.
      {"MaxHP grown to 999", {{kClass, 2}, {kMaxHP, 984}}, {{31, 0}, {16, 0}}, {{kMaxHP, 999}}},
      {"MaxHP grown to 1000", {{kClass, 2}, {kMaxHP, 985}}, {{31, 0}, {16, 0}}, {{kMaxHP, 1000}}},
      {"MaxHP grown to 1001 is held at 1000", {{kClass, 2}, {kMaxHP, 986}}, {{31, 0}, {16, 0}}, {{kMaxHP, 1000}}},
      {"MaxMP grown to 999", {{kClass, 11}, {kMaxMP, 984}}, {{31, 0}, {6, 0}, {11, 0}}, {{kMaxMP, 999}}},
      {"MaxMP grown to 1000", {{kClass, 11}, {kMaxMP, 985}}, {{31, 0}, {6, 0}, {11, 0}}, {{kMaxMP, 1000}}},
      {"MaxMP grown to 1001 is held at 1000", {{kClass, 11}, {kMaxMP, 986}}, {{31, 0}, {6, 0}, {11, 0}},
       {{kMaxMP, 1000}}},
      {"Luck grown to 254", {{kClass, 11}, {kLuck, 252}},
       {{31, 0}, {6, 0}, {11, 0}, {2, 0}, {5, 0}, {3, 0}, {2, 0}, {4, 0}}, {{kLuck, 254}}},
      {"Luck grown to 255", {{kClass, 11}, {kLuck, 253}},
       {{31, 0}, {6, 0}, {11, 0}, {2, 0}, {5, 0}, {3, 0}, {2, 0}, {4, 0}}, {{kLuck, 255}}},
      {"Luck grown to 256 is held at 255", {{kClass, 11}, {kLuck, 254}},
       {{31, 0}, {6, 0}, {11, 0}, {2, 0}, {5, 0}, {3, 0}, {2, 0}, {4, 0}}, {{kLuck, 255}}},
      // A Knight grown to MaxHP 100 (and MaxMP 100 with a draw of 0) recovers 30 of each; landing on the
      // maximum is the same whether held or not.
      {"HP recovered to 99", {{kMaxHP, 85}, {kHP, 69}}, {{31, 0}, {16, 0}}, {{kMaxHP, 100}, {kHP, 99}}},
      {"HP recovered to 101 is held at 100", {{kMaxHP, 85}, {kHP, 71}}, {{31, 0}, {16, 0}},
       {{kMaxHP, 100}, {kHP, 100}}},
      {"MP recovered to 99", {{kMP, 69}}, {{31, 0}, {16, 0}, {11, 0}}, {{kMaxMP, 100}, {kMP, 99}}},
      {"MP recovered to 101 is held at 100", {{kMP, 71}}, {{31, 0}, {16, 0}, {11, 0}}, {{kMaxMP, 100}, {kMP, 100}}},
  };
  for (const Case& c : cases) {
    TFighter w = test::MakeFighter(0);
    // The 42 points of the loser are then enough for a level-up, without which none of the growth
    // would happen.
    w.NextExp = 1;
    for (const auto& [stat, value] : c.before) w[stat] = value;
    Won won(w);
    won.Award(c.draws);
    for (const auto& [stat, value] : c.after) EXPECT_EQ(won.g.one()[stat], value) << c.name << " stat " << stat;
  }
}

// Takes the attributes in the order of their stat indexes, which differs from the order of the
// terms in the case names. The fighter's own class stays 0, as PromotionTier is told the family
// separately.
TFighter Scored(int32_t maxHP, int32_t maxMP, int32_t might, int32_t intellect, int32_t armor, int32_t speed,
                int32_t luck) {
  TFighter f = test::MakeFighter(0, maxHP, maxMP);
  f.Might = might, f.Intellect = intellect, f.Armor = armor, f.Speed = speed, f.Luck = luck;
  return f;
}

// The score divides the two maxima and weighs the attributes 1, 1, 0.8, 0.6 and 0.5, with the
// family deciding which attribute gets which weight. A Knight with maxima 400 and 100 has 400 / 20
// + 100 / 25, then Might 120, Armor 110, Speed 60 x 0.8, Luck 50 x 0.6 and Intellect 30 x 0.5, in
// all 347. Tier 1 starts at 300 and tier 2 at 600, both inclusive.
TEST(AwardExperience, PromotionScoreAndTiers) {
  struct Case {
    const char* name;
    int family;
    TFighter f;
    int32_t tier;
  };
  TFighter knight = test::MakeFighter(0, 400, 100);
  knight.Might = 120, knight.Armor = 110, knight.Speed = 60, knight.Luck = 50, knight.Intellect = 30;
  TFighter capped = test::MakeFighter(0, 1000, 1000);
  // Walks the five attributes by index, which relies on kMight to kLuck being consecutive. At 255
  // each they add 255 x 3.9 = 994.5 to the score.
  for (int stat = kMight; stat <= kLuck; ++stat) capped[stat] = 255;
  // Just either side of each threshold, with five different attributes so that a weight on the
  // wrong stat, two weights or divisors swapped, or a score rounded instead of cut, crosses it.
  // Terms are shown to the hundredth.
  const Case cases[] = {
      {"20 + 4 + 120 + 110 + 48 + 30 + 15 = 347", 0, knight, 1},
      {"a fresh fighter", 0, test::MakeFighter(0), 0},
      {"Knights at the caps score 1084: no fourth tier", 0, capped, 2},
      {"Wizards at the caps score 1084: no class 12", 3, capped, 2},
      {"Crusaders at the caps", 1, capped, 2},
      {"Knight 6.95 + 16.2 + 36 + 108 + 74.4 + 35.4 + 23 = 299.95", 0, Scored(139, 405, 36, 46, 108, 93, 59), 0},
      {"Knight 5.9 + 26.04 + 55 + 131 + 12 + 58.2 + 12 = 300.14", 0, Scored(118, 651, 55, 24, 131, 15, 97), 1},
      {"Knight 46.8 + 8.76 + 109 + 195 + 176.8 + 36 + 27.5 = 599.86", 0, Scored(936, 219, 109, 55, 195, 221, 60), 1},
      {"Knight 38.55 + 27.16 + 186 + 47 + 170.4 + 80.4 + 50.5 = 600.01", 0, Scored(771, 679, 186, 101, 47, 213, 134),
       2},
      {"Crusader 21.14 + 27.22 + 22 + 144 + 8 + 27 + 50.5 = 299.85", 1, Scored(465, 626, 10, 45, 144, 22, 101), 0},
      {"Crusader 16.82 + 8.91 + 21 + 134 + 1.6 + 49.2 + 68.5 = 300.03", 1, Scored(370, 205, 2, 82, 134, 21, 137), 1},
      {"Crusader 22.18 + 10.39 + 79 + 157 + 92 + 121.8 + 117.5 = 599.87", 1,
       Scored(488, 239, 115, 203, 157, 79, 235), 1},
      {"Crusader 43.55 + 27.61 + 97 + 147 + 199.2 + 67.8 + 18 = 600.15", 1, Scored(958, 635, 249, 113, 147, 97, 36),
       2},
      {"Master 34.17 + 20.68 + 45 + 37 + 8.8 + 124.8 + 29.5 = 299.96", 2, Scored(786, 455, 59, 45, 208, 37, 11), 0},
      {"Master 8.87 + 23.82 + 107 + 101 + 12.8 + 45.6 + 1 = 300.09", 2, Scored(204, 524, 2, 107, 76, 101, 16), 1},
      {"Master 35.78 + 15.59 + 226 + 37 + 94.4 + 117.6 + 73.5 = 599.87", 2, Scored(823, 343, 147, 226, 196, 37, 118),
       1},
      {"Master 37.52 + 35.95 + 192 + 69 + 16.8 + 124.8 + 124 = 600.08", 2, Scored(863, 791, 248, 192, 208, 69, 21),
       2},
      {"Wizard 10.28 + 10.85 + 106 + 88 + 12.8 + 44.4 + 27.5 = 299.83", 3, Scored(257, 217, 55, 106, 74, 16, 88), 0},
      {"Wizard 2.92 + 7.45 + 132 + 60 + 92.8 + 3 + 2 = 300.17", 3, Scored(73, 149, 4, 132, 5, 116, 60), 1},
      {"Wizard 0.84 + 0.8 + 235 + 127 + 120.8 + 3 + 112.5 = 599.94", 3, Scored(21, 16, 225, 235, 5, 151, 127), 1},
      {"Wizard 19.24 + 26.35 + 211 + 245 + 43.2 + 16.8 + 38.5 = 600.09", 3, Scored(481, 527, 77, 211, 28, 54, 245),
       2},
      // Scores of exactly 300, 600 and 900, every term a whole number.
      {"Knight 10 + 10 + 100 + 100 + 40 + 30 + 10 = 300", 0, Scored(200, 250, 100, 20, 100, 50, 50), 1},
      {"Knight 20 + 20 + 200 + 200 + 80 + 60 + 20 = 600", 0, Scored(400, 500, 200, 40, 200, 100, 100), 2},
      {"Crusader 10 + 10 + 100 + 100 + 40 + 30 + 10 = 300", 1, Scored(220, 230, 50, 50, 100, 100, 20), 1},
      {"Crusader 20 + 20 + 200 + 200 + 80 + 60 + 20 = 600", 1, Scored(440, 460, 100, 100, 200, 200, 40), 2},
      {"Master 10 + 10 + 100 + 100 + 40 + 30 + 10 = 300", 2, Scored(230, 220, 20, 100, 50, 100, 50), 1},
      {"Master 20 + 20 + 200 + 200 + 80 + 60 + 20 = 600", 2, Scored(460, 440, 40, 200, 100, 200, 100), 2},
      {"Wizard 10 + 10 + 100 + 100 + 40 + 30 + 10 = 300", 3, Scored(250, 200, 20, 100, 50, 50, 100), 1},
      {"Wizard 20 + 20 + 200 + 200 + 80 + 60 + 20 = 600", 3, Scored(500, 400, 40, 200, 100, 100, 200), 2},
      // A fourth tier would make a Knight a Crusader and a Wizard class 12: both keep tier 2.
      {"Knight 30 + 30 + 255 + 255 + 160 + 120 + 50 = 900", 0, Scored(600, 750, 255, 100, 255, 200, 200), 2},
      {"Wizard 30 + 30 + 255 + 255 + 160 + 120 + 50 = 900", 3, Scored(750, 600, 100, 255, 200, 200, 255), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(PromotionTier(c.f, c.family), c.tier) << c.name;
}

// A class number is three times the family plus the tier, so 2 is family 0 at tier 2 and 11 is
// family 3 at tier 2. The tier is worked out afresh at a level-up and may drop by more than one
// step.
TEST(AwardExperience, ClassFollowsTheScoreUpAndDown) {
  // A Rose Knight whose attributes were cut falls back to Knight; an Archmage at the caps stays Archmage.
  TFighter cut = test::MakeFighter(2);
  // Maxima of 100 and attributes of 10 score 5 + 4 + 39 = 48 before growth, far short of the 300
  // that tier 1 needs.
  cut.NextExp = 1;
  Won down(cut);
  down.Award({{31, 0}});
  EXPECT_EQ(down.g.one().Class, 0);

  // Growth has no room here, so the score stays at the top and must still yield tier 2, not a
  // class beyond 11.
  TFighter top = test::MakeFighter(11, 1000, 1000);
  for (int stat = kMight; stat <= kLuck; ++stat) top[stat] = 255;
  top.NextExp = 1;
  Won stays(top);
  stays.Award({{31, 0}});
  EXPECT_EQ(stays.g.one().Class, 11);
}

// Side Two wins here, so the number in the message must be the Attacker index plus one. The clock
// stays at 0, and the text does not depend on the draws that follow from it.
TEST(AwardExperience, LevelUpMessageNamesTheWinnerInItsLanguage) {
  test::RecordedGame g(Language::Chinese);
  g.two() = test::MakeFighter(3);
  g.two().NextExp = 1;
  g.one() = test::MakeFighter(0);
  StateOf(g.game).Attacker = 1;
  g.game.AwardExperience();
  EXPECT_EQ(g.trace(), "box \"等級提昇\" \"-= 2 =- 等級提昇\"\n");
}

// With kNobody as Attacker there is no winner to reward. Either fighter would be worth 200 / 12 +
// 25, cut to 41, which is short of NextExp 60. A wrongly given award would therefore show as a
// changed Exp and not as a level-up, which is why the whole record is compared.
TEST(AwardExperience, NothingBeforeTheFirstBattle) {
  test::RecordedGame g;
  g.one() = g.two() = test::MakeFighter(0);
  StateOf(g.game).Attacker = kNobody;
  g.game.AwardExperience();
  EXPECT_EQ(g.one(), test::MakeFighter(0));
  EXPECT_EQ(g.trace(), "");
}

// The eight are one for NextExp, two for the maxima and five for the attributes. Comparing
// generator states catches a draw too many or too few even where no stat would reveal it.
TEST(AwardExperience, LevelUpDrawsEightNumbersAfterItsReseed) {
  TFighter w = test::MakeFighter(6);
  w.NextExp = 1;
  Won won(w);
  won.g.clock.Set(99);
  won.g.game.AwardExperience();
  Generator reference(won.g.clock);
  reference.Randomize();
  // The bound passed to Random does not matter, since a draw advances the state by the same step
  // whatever its range.
  for (int i = 0; i < 8; ++i) reference.Random(2);
  EXPECT_EQ(GeneratorOf(won.g.game).State(), reference.State());
}

}  // namespace
}  // namespace vald
