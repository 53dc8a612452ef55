#include <gtest/gtest.h>

#include "Draws.h"
#include "core/ExperienceFormulas.h"

namespace vald {
namespace {

using Draw = std::pair<int32_t, int32_t>;

// A battle just won by side One against a loser worth `gain` experience (MaxHP + MaxMP
// 100 + 44 and attributes summing to 61 are worth 42).
struct Won {
  explicit Won(TFighter winner) {
    g.one() = winner;
    g.two() = test::MakeFighter(0, 100, 44);
    TFighter& l = g.two();
    l.Might = 20, l.Intellect = 10, l.Armor = 11, l.Speed = 10, l.Luck = 10;
    l.HP = -3;
    g.game.state().Attacker = 0;
    g.game.state().Defender = 1;
  }
  void Award(const std::vector<Draw>& draws) {
    g.clock.Set(test::StateForDraws(draws));
    g.game.AwardExperience();
  }
  test::RecordedGame g;
};

TEST(AwardExperience, GainFromTheLoserAsItFell) {
  TFighter l = test::MakeFighter(0, 100, 44);
  l.Might = 20, l.Intellect = 10, l.Armor = 11, l.Speed = 10, l.Luck = 10;
  EXPECT_EQ(ExperienceGain(l), 42);  // 12 + 30.5
  l.Might = l.Intellect = l.Armor = l.Speed = l.Luck = 0;
  l.MaxHP = 1, l.MaxMP = 1;
  EXPECT_EQ(ExperienceGain(l), 1);
}

TEST(AwardExperience, BelowThresholdNoLevelAndNoMessage) {
  TFighter w = test::MakeFighter(0);
  w.Exp = 10;
  w.NextExp = 53;
  Won won(w);
  won.Award({{31, 0}});
  EXPECT_EQ(won.g.one().Exp, 52);
  EXPECT_EQ(won.g.one().Level, 1);
  EXPECT_EQ(won.g.trace(), "");
}

TEST(AwardExperience, ExactThresholdLevelsUpToZeroExp) {
  TFighter w = test::MakeFighter(0);
  w.Exp = 18;
  w.NextExp = 60;
  Won won(w);
  won.Award({{31, 0}});
  EXPECT_EQ(won.g.one().Exp, 0);
  EXPECT_EQ(won.g.one().Level, 2);
  EXPECT_EQ(won.g.one().NextExp, 60);  // (0 + 10) x old level 1 + 50
  EXPECT_EQ(won.g.trace(), "box \"Level UP\" \"-= 1 =- Level UP\"\n");
}

TEST(AwardExperience, AtMostOneLevelPerBattle) {
  TFighter w = test::MakeFighter(0);
  w.Level = 2;
  w.Exp = 300;
  w.NextExp = 60;
  Won won(w);
  won.Award({{31, 30}});
  EXPECT_EQ(won.g.one().Level, 3);
  EXPECT_EQ(won.g.one().Exp, 282);        // 342 - 60, above the new threshold
  EXPECT_EQ(won.g.one().NextExp, 130);  // (30 + 10) x 2 + 50
}

TEST(AwardExperience, GrowthIsCappedAndRecoveryUsesTheGrownMaximum) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int32_t>> before;
    std::vector<Draw> draws;
    std::vector<std::pair<int, int32_t>> after;
  };
  // Knight family draws: NextExp 31, MaxHP 16 (+15), MaxMP 11, Might 3 (+2), ...
  const Case cases[] = {
      {"MaxHP capped at 1000", {{kMaxHP, 995}, {kHP, 995}}, {{31, 0}, {16, 5}}, {{kMaxHP, 1000}, {kHP, 1000}}},
      {"attribute capped at 255", {{kMight, 254}}, {{31, 0}, {16, 0}, {11, 0}, {3, 1}}, {{kMight, 255}}},
      {"HP 5 of a MaxHP grown to 120 ends at 41", {{kHP, 5}}, {{31, 0}, {16, 5}}, {{kMaxHP, 120}, {kHP, 41}}},
      {"MP recovery held at MaxMP", {{kMP, 95}}, {{31, 0}, {16, 0}, {11, 0}}, {{kMaxMP, 100}, {kMP, 100}}},
  };
  for (const Case& c : cases) {
    TFighter w = test::MakeFighter(0);
    w.NextExp = 1;
    for (const auto& [stat, value] : c.before) w[stat] = value;
    Won won(w);
    won.Award(c.draws);
    for (const auto& [stat, value] : c.after) EXPECT_EQ(won.g.one()[stat], value) << c.name << " stat " << stat;
  }
}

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
  for (int stat = kMight; stat <= kLuck; ++stat) capped[stat] = 255;
  const Case cases[] = {
      {"20 + 4 + 120 + 110 + 48 + 30 + 15 = 347", 0, knight, 1},
      {"a fresh fighter", 0, test::MakeFighter(0), 0},
      {"Knights at the caps score 1084: no fourth tier", 0, capped, 2},
      {"Wizards at the caps score 1084: no class 12", 3, capped, 2},
      {"Crusaders at the caps", 1, capped, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(PromotionTier(c.f, c.family), c.tier) << c.name;
}

TEST(AwardExperience, ClassFollowsTheScoreUpAndDown) {
  // A Rose Knight whose attributes were cut falls back to Knight; an Archmage at the caps stays Archmage.
  TFighter cut = test::MakeFighter(2);
  cut.NextExp = 1;
  Won down(cut);
  down.Award({{31, 0}});
  EXPECT_EQ(down.g.one().Class, 0);

  TFighter top = test::MakeFighter(11, 1000, 1000);
  for (int stat = kMight; stat <= kLuck; ++stat) top[stat] = 255;
  top.NextExp = 1;
  Won stays(top);
  stays.Award({{31, 0}});
  EXPECT_EQ(stays.g.one().Class, 11);
}

TEST(AwardExperience, LevelUpMessageNamesTheWinnerInItsLanguage) {
  test::RecordedGame g(Language::Chinese);
  g.two() = test::MakeFighter(3);
  g.two().NextExp = 1;
  g.one() = test::MakeFighter(0);
  g.game.state().Attacker = 1;
  g.game.AwardExperience();
  EXPECT_EQ(g.trace(), "box \"等級提昇\" \"-= 2 =- 等級提昇\"\n");
}

TEST(AwardExperience, NothingBeforeTheFirstBattle) {
  test::RecordedGame g;
  g.one() = g.two() = test::MakeFighter(0);
  g.game.state().Attacker = kNobody;
  g.game.AwardExperience();
  EXPECT_EQ(g.one(), test::MakeFighter(0));
  EXPECT_EQ(g.trace(), "");
}

TEST(AwardExperience, LevelUpDrawsEightNumbersAfterItsReseed) {
  TFighter w = test::MakeFighter(6);
  w.NextExp = 1;
  Won won(w);
  won.g.clock.Set(99);
  won.g.game.AwardExperience();
  Generator reference(won.g.clock);
  reference.Randomize();
  for (int i = 0; i < 8; ++i) reference.Random(2);
  EXPECT_EQ(won.g.game.generator().State(), reference.State());
}

}  // namespace
}  // namespace vald
