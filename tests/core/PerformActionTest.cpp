/*
 * Checks a single battle action twice over: as a whole through PerformAction, and piece by piece
 * through the formulas it is built on. The whole-action tests set the sides, the fighters and then
 * a generator state found by StateForDraws, run one action, and read the outcome from the recorded
 * display calls and the fighters. An action draws in a fixed order: cure or attack, then the roll
 * that picks the kind, then the strength if that kind needs one. The formula tests pin the cuts to
 * whole numbers and the edges between outcomes, which the status lines rest on.
 */
#include <gtest/gtest.h>

#include <string>

#include "Draws.h"
#include "core/ActionFormulas.h"
#include "../GameTestAccess.h"

namespace vald {
namespace {

using Draw = std::pair<int32_t, int32_t>;

// Works on its own copy, so the shared fighters below stay as they are. Values are written as
// given, without holding HP or MP to their maxima, so a case that lowers MaxMP must lower MP too.
TFighter With(TFighter f, std::initializer_list<std::pair<int, int32_t>> stats) {
  for (const auto& [index, value] : stats) f[index] = value;
  return f;
}

// The status line of the one action, from the recorded display calls.
std::string StatusOf(const std::string& trace) {
  // The 8 used below is the length of this search text, up to and including the opening quote.
  // Without a status line the result is empty, which shows up as a plain mismatch in the comparing
  // test.
  const size_t at = trace.find("status \"");
  if (at == std::string::npos) return "";
  // The closing quote is looked for together with the line end, so a quote within the text would
  // not cut it short.
  const size_t end = trace.find("\"\n", at + 8);
  return trace.substr(at + 8, end - at - 8);
}

// The fighters are given by role, a acting and d receiving, and attacker says which side the
// acting one takes. The status line counts sides from 1, so attacker 1 appears as 2.
struct ActionCase {
  const char* name;
  Language language;
  int attacker;
  TFighter a;
  TFighter d;
  std::vector<Draw> draws;
  const char* status;
};

// GoogleTest finds this by argument type and prints the case name on a failure instead of the raw
// bytes of the struct. It has to stay in the namespace of ActionCase to be found.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class WorkedActions : public ::testing::TestWithParam<ActionCase> {};

// The generator state is set directly because PerformAction draws from the state it finds. It is
// set last before the action, so the first listed draw is the first one the action makes.
TEST_P(WorkedActions, StatusLine) {
  const ActionCase& c = GetParam();
  test::RecordedGame g(c.language);
  g.SetSides(c.attacker);
  StateOf(g.game).Fighters[c.attacker] = c.a;
  StateOf(g.game).Fighters[1 - c.attacker] = c.d;
  GeneratorOf(g.game).SetState(test::StateForDraws(c.draws));
  g.game.PerformAction();
  EXPECT_EQ(StatusOf(g.trace()), c.status);
}

// Class 0 has no spells, so apart from cures this fighter can make a Max Hit, a Miss or a Hit.
const TFighter kKnight = test::MakeFighter(0);
const TFighter kWizard = With(test::MakeFighter(9), {{kLuck, 4}, {kIntellect, 12}});
// Luck 9 against the Luck 4 of the casters gives a miss term of 10 - 2 - 3 = 5 with both roots
// whole. A Miss then takes r 5 to 9, and the first spell starts at 10.
const TFighter kLuck9 = With(test::MakeFighter(0), {{kLuck, 9}});
// Power Cure classes at HP 30 of 100: T0 30, T1 70, the cure roll Random(110).
const TFighter kSadhu30 = With(test::MakeFighter(5), {{kHP, 30}});
const TFighter kArchmage30 = With(test::MakeFighter(11), {{kHP, 30}});
// A promoted class without Power Cure: T0 30, T1 0, the cure roll Random(33).
const TFighter kPaladin30 = With(test::MakeFighter(4), {{kHP, 30}});
// Against kLuck9 at full MP its bounds accumulate to 5, 10, 20, 45, 65, 70, 75.
const TFighter kArchmage = With(test::MakeFighter(11), {{kLuck, 4}, {kIntellect, 12}});

// The first draw is Random(MaxHP): below the HP it attacks, otherwise it cures if any MP is left,
// so {100, 0} forces an attack. The attack roll is Random(101). The cure roll has a range one
// tenth above the sum S of T0 and T1, and a roll of S or more fails: with S 100 the range is 110
// and rolls 100 to 109 miss. The strength p is 20 plus the last draw, giving 20 to 50 for First
// Aid and 20 to 100 for Power Cure.
INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedActions,
    ::testing::Values(
        // HP 50 of 100: a draw of 80 cures; T0 50, T1 0, cure roll 10 of 55, p = 10 + 20 = 30
        ActionCase{"FirstAid", Language::English, 0, With(kKnight, {{kHP, 50}, {kMaxMP, 60}, {kMP, 60}}), kKnight,
                   {{100, 80}, {55, 10}, {31, 10}}, "1 use First Aid, MP-9 HP+18"},
        // the cure-or-attack draw exactly at the HP cures; one below attacks (Max Hit 2 x (10 + 10))
        ActionCase{"CureOnADrawEqualToTheHP", Language::English, 0, With(kKnight, {{kHP, 50}, {kMaxMP, 60}, {kMP, 60}}),
                   kKnight, {{100, 50}, {55, 10}, {31, 10}}, "1 use First Aid, MP-9 HP+18"},
        ActionCase{"AttackOnADrawOneBelowTheHP", Language::English, 0, With(kKnight, {{kHP, 50}}), kKnight,
                   {{100, 49}, {101, 0}}, "1 Max Hit 2, HP-40"},
        ActionCase{"FailedCure", Language::English, 1, With(kKnight, {{kMaxHP, 150}, {kHP, 1}}), kKnight,
                   {{150, 100}}, "2 Cure Miss"},
        ActionCase{"MaxHit", Language::English, 0, With(kKnight, {{kMight, 15}, {kLuck, 8}}), kKnight,
                   {{100, 0}, {101, 4}}, "1 Max Hit 2, HP-46"},
        ActionCase{"MaxHitChinese", Language::Chinese, 0, With(kKnight, {{kMight, 15}, {kLuck, 8}}), kKnight,
                   {{100, 0}, {101, 0}}, "1 奮力攻擊 2, 生命-46"},
        // miss term 10 - 2 - 3 = 5: r 5 to 9 misses
        ActionCase{"Miss", Language::English, 1, With(kKnight, {{kLuck, 4}}), kLuck9, {{100, 0}, {101, 9}},
                   "2 Hit Miss!"},
        ActionCase{"FireBolt", Language::English, 0, kWizard, kLuck9, {{100, 0}, {101, 39}, {8, 3}},
                   "1 use Fire Bolt Hit 2, MP-23 HP-37"},
        // Curse user against Luck 0: bounds 5, 13, 43, 63, 63, 68, 73
        ActionCase{"Curse", Language::English, 1,
                   With(test::MakeFighter(10, 100, 200), {{kLuck, 4}, {kIntellect, 10}}),
                   With(kKnight, {{kLuck, 0}}), {{100, 0}, {101, 63}}, "2 use Curse Hit 1, MP-150 HP-0"},
        // miss term 10 - 3.16 - 2.83 = 4; d = 3: 3 + 12 - 4.8 - 0.64 = 9.56
        ActionCase{"Hit", Language::English, 1, kKnight, With(kKnight, {{kArmor, 12}, {kLuck, 8}}),
                   {{100, 0}, {101, 9}, {5, 2}}, "2 Hit 1, HP-9"},
        // p = 100 would heal 100: cut to the 70 missing, cost 35
        ActionCase{"PowerCureChinese", Language::Chinese, 0,
                   With(test::MakeFighter(5), {{kHP, 30}}), kKnight, {{100, 99}, {110, 99}, {81, 80}},
                   "1 使用 強力回復, 魔力-35 生命+70"},
        // Cure or attack: one above the HP still cures; MP 1 is enough to cure, MP 0 never is.
        ActionCase{"CureOnADrawOneAboveTheHP", Language::English, 0,
                   With(kKnight, {{kHP, 50}, {kMaxMP, 60}, {kMP, 60}}), kKnight, {{100, 51}, {55, 10}, {31, 10}},
                   "1 use First Aid, MP-9 HP+18"},
        ActionCase{"CureWithOneMPLeft", Language::English, 0, With(kKnight, {{kHP, 50}, {kMaxMP, 60}, {kMP, 1}}),
                   kKnight, {{100, 99}, {55, 10}, {31, 10}}, "1 use First Aid, MP-1 HP+18"},
        ActionCase{"AttackWithNoMPLeft", Language::English, 0, With(kKnight, {{kHP, 50}, {kMP, 0}}), kKnight,
                   {{100, 99}, {101, 0}}, "1 Max Hit 2, HP-40"},
        // The cure roll either side of T0 and of S, with Power Cure (p = 30: cost 15, amount 30) and without.
        ActionCase{"FirstAidBelowT0", Language::English, 0, kSadhu30, kKnight, {{100, 99}, {110, 29}, {31, 10}},
                   "1 use First Aid, MP-15 HP+30"},
        ActionCase{"PowerCureAtT0", Language::English, 0, kSadhu30, kKnight, {{100, 99}, {110, 30}, {81, 10}},
                   "1 use Power Cure, MP-15 HP+30"},
        ActionCase{"PowerCureAboveT0", Language::English, 0, kSadhu30, kKnight, {{100, 99}, {110, 31}, {81, 10}},
                   "1 use Power Cure, MP-15 HP+30"},
        ActionCase{"PowerCureBelowS", Language::English, 0, kArchmage30, kKnight, {{100, 99}, {110, 99}, {81, 10}},
                   "1 use Power Cure, MP-15 HP+30"},
        ActionCase{"CureFailsAtS", Language::English, 0, kArchmage30, kKnight, {{100, 99}, {110, 100}}, "1 Cure Miss"},
        ActionCase{"CureFailsAboveS", Language::English, 0, kArchmage30, kKnight, {{100, 99}, {110, 101}},
                   "1 Cure Miss"},
        ActionCase{"NoPowerCureFirstAidBelowT0", Language::English, 0, kPaladin30, kKnight,
                   {{100, 99}, {33, 29}, {31, 10}}, "1 use First Aid, MP-15 HP+30"},
        ActionCase{"NoPowerCureFailsAtT0", Language::English, 0, kPaladin30, kKnight, {{100, 99}, {33, 30}},
                   "1 Cure Miss"},
        ActionCase{"NoPowerCureFailsAboveT0", Language::English, 0, kPaladin30, kKnight, {{100, 99}, {33, 31}},
                   "1 Cure Miss"},
        // The first roll of each spell only promoted classes cast, with its draw at the top of its range.
        ActionCase{"FireBlaster", Language::English, 0, kArchmage, kLuck9, {{100, 0}, {101, 20}, {9, 8}},
                   "1 use Fire Blaster Hit 2, MP-33 HP-64"},
        ActionCase{"Inferno", Language::English, 0, kArchmage, kLuck9, {{100, 0}, {101, 45}, {11, 10}},
                   "1 use Inferno Hit 2, MP-54 HP-118"},
        ActionCase{"CurseByAnArchmage", Language::English, 0, kArchmage, kLuck9, {{100, 0}, {101, 65}},
                   "1 use Curse Hit 2, MP-100 HP-0"},
        ActionCase{"FlameArrowByAnArchmage", Language::English, 0, kArchmage, kLuck9, {{100, 0}, {101, 70}, {6, 5}},
                   "1 use Flame Arrow Hit 2, MP-13 HP-28"},
        // A spell's cost (Curse: 150) against MP 149 and 151 of 200: Curse r 52 to 55, then 53 to 56.
        ActionCase{"CurseCostCutToMPBelowIt", Language::English, 0,
                   With(test::MakeFighter(10, 100, 200), {{kMP, 149}, {kLuck, 4}, {kIntellect, 10}}), kLuck9,
                   {{100, 0}, {101, 53}}, "1 use Curse Hit 2, MP-149 HP-0"},
        ActionCase{"CurseWithOneMPToSpare", Language::English, 0,
                   With(test::MakeFighter(10, 100, 200), {{kMP, 151}, {kLuck, 4}, {kIntellect, 10}}), kLuck9,
                   {{100, 0}, {101, 53}}, "1 use Curse Hit 2, MP-150 HP-0"}),
    [](const auto& test) { return std::string(test.param.name); });

// One action of side One with chosen draws, against `d`.
std::string ActOnce(test::RecordedGame& g, const TFighter& a, const TFighter& d, const std::vector<Draw>& draws) {
  // The game belongs to the caller, who can look at both fighters afterwards. It should be a fresh
  // one, because the trace keeps growing and StatusOf reads the first status line in it.
  g.SetSides(0);
  g.one() = a;
  g.two() = d;
  GeneratorOf(g.game).SetState(test::StateForDraws(draws));
  g.game.PerformAction();
  return g.trace();
}

// Roll 7 lies inside the Miss range of 5 to 9. In the other case HP 1 of 150 gives a weight of 0
// for First Aid and a Knight has none for Power Cure, so the cure cannot succeed. Comparing whole
// records also proves that a failed cure costs no MP.
TEST(PerformAction, MissAndFailedCureDrawNothingAndChangeNothing) {
  struct Case {
    TFighter a;
    std::vector<Draw> draws;
  };
  const Case cases[] = {
      {With(kKnight, {{kLuck, 4}}), {{100, 0}, {101, 7}}},                  // miss
      {With(kKnight, {{kMaxHP, 150}, {kHP, 1}}), {{150, 149}}},  // failed cure
  };
  for (const Case& c : cases) {
    test::RecordedGame g;
    ActOnce(g, c.a, kLuck9, c.draws);
    EXPECT_EQ(g.one(), c.a);
    EXPECT_EQ(g.two(), kLuck9);
    EXPECT_EQ(g.trace().find("draw"), std::string::npos) << g.trace();
    EXPECT_EQ(g.trace().find("overlay"), std::string::npos) << g.trace();
    // The leading line break makes this match a whole line with something recorded before it, so
    // even an action without effect reports its status and then processes.
    EXPECT_NE(g.trace().find("\nprocess\n"), std::string::npos) << g.trace();
  }
}

// A cure and the two plain blows make a draw call and then one overlay call, while a spell makes
// two overlay calls and no draw call. In each case the pictures come before the status line and
// process comes last.
TEST(PerformAction, DrawingOrderOfEachKindOfAction) {
  struct Case {
    const char* name;
    TFighter a;
    std::vector<Draw> draws;
    const char* calls;
  };
  const Case cases[] = {
      {"cure", With(kKnight, {{kHP, 50}}), {{100, 80}, {55, 10}, {31, 10}}, "draw 0 0\noverlay 0 0\nstatus"},
      {"max hit", kKnight, {{100, 0}, {101, 0}}, "draw 0 1\noverlay 1 6\nstatus"},
      {"hit", kKnight, {{100, 0}, {101, 100}, {5, 0}}, "draw 0 1\noverlay 1 7\nstatus"},
      {"fire bolt", kWizard, {{100, 0}, {101, 20}, {8, 0}}, "overlay 0 0\noverlay 1 1\nstatus"},
  };
  for (const Case& c : cases) {
    test::RecordedGame g;
    ActOnce(g, c.a, kLuck9, c.draws);
    // Searching backwards from position 0 can match only at the very start, so nothing may be
    // recorded ahead of the expected calls.
    EXPECT_EQ(g.trace().rfind(c.calls, 0), 0u) << c.name << ":\n" << g.trace();
    // The last 8 characters are the word process and its line break.
    EXPECT_EQ(g.trace().substr(g.trace().size() - 8), "process\n") << c.name;
  }
}

TEST(PerformAction, SpellWithTooLittleMPSpendsAllAndStrikesInFull) {
  test::RecordedGame g;
  // at MP 10 of 100 the Fire Bolt bound is trunc(sqrt(0.1) * 30) = 9: r 10 to 18
  const std::string trace = ActOnce(g, With(kWizard, {{kMP, 10}}), kLuck9, {{100, 0}, {101, 12}, {8, 3}});
  // The damage is reckoned from the full cost of 23, as 3 + 34.5 cut to 37, and only the MP paid
  // is cut to the 10 left. Reckoning it from the MP paid would give 18.
  EXPECT_EQ(StatusOf(trace), "1 use Fire Bolt Hit 2, MP-10 HP-37");
  EXPECT_EQ(g.one().MP, 0);
  EXPECT_EQ(g.two().HP, 100 - 37);
}

// CurseCut gives the value that remains, not the loss: 14 becomes 8, and 20 becomes 80 / 7 cut to
// 11. An attribute of 1 drops to 0, and 0 stays 0, so the cut never goes negative. The caster pays
// the full 150 of its 200 MP.
TEST(PerformAction, CurseCutsAttributesForGoodAndTakesNoHP) {
  test::RecordedGame g;
  g.SetSides(1);
  g.two() = With(test::MakeFighter(10, 100, 200), {{kLuck, 4}, {kIntellect, 10}});
  g.one() = With(kKnight, {{kMight, 14}, {kIntellect, 7}, {kArmor, 1}, {kSpeed, 20}, {kLuck, 0}});
  GeneratorOf(g.game).SetState(test::StateForDraws({{100, 0}, {101, 63}}));
  g.game.PerformAction();
  EXPECT_EQ(g.one().Might, 8);
  EXPECT_EQ(g.one().Intellect, 4);
  EXPECT_EQ(g.one().Armor, 0);
  EXPECT_EQ(g.one().Speed, 11);
  EXPECT_EQ(g.one().Luck, 0);
  EXPECT_EQ(g.one().HP, 100);
  EXPECT_EQ(g.two().MP, 50);
}

// At full HP the draw from 0 to MaxHP - 1 is below the HP whatever it is, so no cure can follow.
// At MP 0 the HP of 1 would nearly always call for a cure, and the lack of MP alone prevents it.
// Class 5 is used because it has both kinds of cure.
TEST(PerformAction, FullHPOrNoMPAlwaysAttacks) {
  for (const TFighter& a : {test::MakeFighter(5, 100, 100), With(test::MakeFighter(5), {{kHP, 1}, {kMP, 0}})}) {
    for (uint32_t state = 0; state < 400; ++state) {
      test::RecordedGame g;
      g.SetSides(0);
      g.one() = a;
      g.two() = test::MakeFighter(0, 1000, 10);
      // The product wraps modulo 2^32 and scatters the 400 states over the range, where
      // neighbouring small states would give much the same first draws.
      GeneratorOf(g.game).SetState(state * 0x9e3779b9u);
      g.game.PerformAction();
      const std::string status = StatusOf(g.trace());
      // This text covers Power Cure and Cure Miss alike, so a failed attempt to cure counts as a
      // breach too. First Aid lacks the word and needs its own check.
      ASSERT_EQ(status.find("Cure"), std::string::npos) << status;
      ASSERT_EQ(status.find("First Aid"), std::string::npos) << status;
      ASSERT_EQ(g.one().HP, a.HP);
    }
  }
}

// The strength p is a percentage of maxMP, the healing before any cut. The cost is half the
// healing, cut to a whole number.
struct CureCase {
  int32_t p, maxMP, hp, maxHP, mp;
  int32_t cost, amount;
};

// The order of the cuts shows in {20, 100, 80, 90, 3}: 20 percent of 100 heals 20, cut to the 10
// HP missing, which costs 5, cut to the 3 MP left. The healing stays 10, as a shortage of MP
// lowers only the price. A cut to the missing HP lowers both, so 5 HP missing cost 2.
TEST(ActionFormulas, CureCutToMissingHPThenToMPLeft) {
  const CureCase cases[] = {
      {30, 60, 50, 100, 60, 9, 18},  // no cut
      {30, 60, 95, 100, 60, 2, 5},   // cut to the 5 HP missing
      {30, 60, 50, 100, 4, 4, 18},   // only 4 MP: spends 4, heals 18
      {20, 100, 80, 90, 3, 3, 10},   // both cuts
      {100, 1000, 1, 1000, 1000, 499, 999},
      // Cost 9, amount 18 either side of each cut; at the cut itself both ways give the same.
      {30, 60, 81, 100, 60, 9, 18},  // heals to 99
      {30, 60, 83, 100, 60, 8, 17},  // would heal to 101
      {30, 60, 50, 100, 8, 8, 18},
      {30, 60, 50, 100, 10, 9, 18},
  };
  for (const CureCase& c : cases) {
    TFighter a = test::MakeFighter(5, c.maxHP, c.maxMP);
    a.HP = c.hp;
    a.MP = c.mp;
    const CostAndAmount r = CureCostAndAmount(c.p, a);
    EXPECT_EQ(r.cost, c.cost) << c.p << ' ' << c.hp << '/' << c.maxHP;
    EXPECT_EQ(r.amount, c.amount) << c.p << ' ' << c.hp << '/' << c.maxHP;
  }
}

// T0 is the percentage of HP left and T1 the percentage missing, each cut on its own, so the two
// can add up to 99 instead of 100. At 12 of 20 they are 60 and 39. T1 is 0 for a class without
// Power Cure, and T0 is 0 below one percent, as with 1 of 150.
TEST(ActionFormulas, CureWeightsInExtendedPrecision) {
  struct Case {
    int32_t fighterClass, hp, maxHP, t0, t1;
  };
  const Case cases[] = {
      {5, 12, 20, 60, 39},  // 1 - 0.6 is just below 0.4: 39, not 40
      {5, 40, 50, 80, 19},  // 19, not 20
      {5, 30, 100, 30, 70},
      {0, 30, 100, 30, 0},
      {0, 1, 150, 0, 0},
      {5, 100, 100, 100, 0},
      {11, 30, 100, 30, 70},  // every class with Power Cure, promoted or not
      {4, 30, 100, 30, 0},
  };
  for (const Case& c : cases) {
    TFighter a = test::MakeFighter(c.fighterClass, c.maxHP);
    a.HP = c.hp;
    const CureWeights w = ComputeCureWeights(a);
    EXPECT_EQ(w.firstAid, c.t0) << c.hp << '/' << c.maxHP;
    EXPECT_EQ(w.powerCure, c.t1) << c.hp << '/' << c.maxHP;
  }
}

// The bounds are running sums: 5 for a Max Hit, the miss term, then five spell weights, each
// multiplied by the root of MP / MaxMP and cut before it is added. A quarter of the MP therefore
// halves the weights, and 12.5 counts as 12. The miss term is cut towards zero, so -0.95 adds
// nothing, but -2 pulls the second bound down to 3, below the first.
TEST(ActionFormulas, AttackBounds) {
  struct Case {
    const char* name;
    TFighter a, d;
    AttackBounds expected;
  };
  const Case cases[] = {
      {"wizard full MP", kWizard, kLuck9, {5, 10, 40, 40, 40, 40, 50}},
      {"wizard quarter MP", With(kWizard, {{kMP, 25}}), kLuck9, {5, 10, 25, 25, 25, 25, 30}},
      {"luck 36 both: miss term -2", With(kWizard, {{kLuck, 36}}), With(kKnight, {{kLuck, 36}}),
       {5, 3, 33, 33, 33, 33, 43}},
      {"luck 30 both: -0.95 cut to 0", With(kWizard, {{kLuck, 30}}), With(kKnight, {{kLuck, 30}}),
       {5, 5, 35, 35, 35, 35, 45}},
      // sqrt(16/225) lands just below 4/15: weights 30 and 15 give 7 and 3, not 8 and 4
      {"voice master MP 16 of 225", With(test::MakeFighter(7, 100, 225), {{kMP, 16}, {kLuck, 0}}),
       With(kKnight, {{kLuck, 0}}), {5, 15, 22, 25, 25, 25, 28}},
      {"no MP", With(kWizard, {{kMP, 0}}), kLuck9, {5, 10, 10, 10, 10, 10, 10}},
      // Every spell column: Archmage 10, 25, 20, 5, 5; Curse user 30, 20, 0, 5, 5.
      {"archmage full MP", kArchmage, kLuck9, {5, 10, 20, 45, 65, 70, 75}},
      {"archmage quarter MP: 5, 12.5, 10, 2.5, 2.5", With(kArchmage, {{kMP, 25}}), kLuck9,
       {5, 10, 15, 27, 37, 39, 41}},
      {"curse user full MP", With(test::MakeFighter(10), {{kLuck, 4}}), kLuck9, {5, 10, 40, 60, 60, 65, 70}},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeAttackBounds(c.a, c.d), c.expected) << c.name;
}

// Luck 200 on the defender makes the miss term negative, and with Luck 200 on both sides it is 10
// - 28.28, cut to -18, so the second bound is -13. The five Max Hit rolls survive this because the
// first bound is tried before the others.
TEST(ActionFormulas, OutcomesOverEveryRoll) {
  // Max Hit takes exactly r 0 to 4 for every fighter; a Knight or a fighter without MP
  // only ever makes a Max Hit, a Miss or a Hit.
  const TFighter attackers[] = {kKnight, kWizard, With(kWizard, {{kMP, 0}}), test::MakeFighter(11),
                                With(test::MakeFighter(11), {{kLuck, 200}})};
  for (const TFighter& a : attackers) {
    const AttackBounds b = ComputeAttackBounds(a, With(kKnight, {{kLuck, 200}}));
    int maxHits = 0;
    for (int32_t r = 0; r <= 100; ++r) {
      const int outcome = ChooseOutcome(b, r);
      maxHits += outcome == kOutcomeMaxHit;
      if (a.Class == 0 || a.MP == 0) {
        EXPECT_TRUE(outcome == kOutcomeMaxHit || outcome == kOutcomeMiss || outcome == kOutcomeHit) << r;
      }
    }
    EXPECT_EQ(maxHits, 5) << a.Class;
  }
  // A bound equal to the one before it leaves its outcome no rolls. The Wizard's bounds stand at
  // 40 from the first spell to the fourth, so roll 40 passes over the three between and lands on
  // the fifth, Flame Arrow.
  const AttackBounds wizard = ComputeAttackBounds(kWizard, kLuck9);
  EXPECT_EQ(ChooseOutcome(wizard, 9), kOutcomeMiss);
  EXPECT_EQ(ChooseOutcome(wizard, 10), kOutcomeFirstSpell);
  EXPECT_EQ(ChooseOutcome(wizard, 40), kOutcomeFirstSpell + 4);
  EXPECT_EQ(ChooseOutcome(wizard, 50), kOutcomeHit);
}

// A roll equal to a bound already belongs to the next outcome: with the Fire Bolt bound at 20,
// roll 19 is outcome 2 and roll 20 is outcome 3. Outcome 0 is the Max Hit, 1 the Miss, 2 to 6 the
// spells and 7 the Hit, which takes whatever lies above the last bound.
TEST(ActionFormulas, OutcomeEitherSideOfEachBound) {
  struct Case {
    const char* name;
    AttackBounds bounds;
    std::vector<std::pair<int32_t, int>> rollAndOutcome;
  };
  const Case cases[] = {
      {"archmage full MP",
       ComputeAttackBounds(kArchmage, kLuck9),
       {{4, 0}, {5, 1}, {6, 1}, {9, 1}, {10, 2}, {11, 2}, {19, 2}, {20, 3}, {21, 3}, {44, 3}, {45, 4}, {46, 4},
        {64, 4}, {65, 5}, {66, 5}, {69, 5}, {70, 6}, {71, 6}, {74, 6}, {75, 7}, {76, 7}}},
      {"archmage quarter MP",
       ComputeAttackBounds(With(kArchmage, {{kMP, 25}}), kLuck9),
       {{14, 2}, {15, 3}, {26, 3}, {27, 4}, {36, 4}, {37, 5}, {38, 5}, {39, 6}, {40, 6}, {41, 7}}},
      // No Inferno: the Fire Blaster bound 60 leads straight to Curse.
      {"curse user full MP",
       ComputeAttackBounds(With(test::MakeFighter(10), {{kLuck, 4}}), kLuck9),
       {{39, 2}, {40, 3}, {59, 3}, {60, 5}, {64, 5}, {65, 6}, {69, 6}, {70, 7}}},
  };
  for (const Case& c : cases) {
    for (const auto& [r, outcome] : c.rollAndOutcome) {
      EXPECT_EQ(ChooseOutcome(c.bounds, r), outcome) << c.name << " r " << r;
    }
  }
}

// The amount is the draw plus 1.2 x Might, less 0.4 x Armor and 0.08 x Luck of the defender, cut
// and then raised to at least 1. For {3, 10, 12, 8} that is 3 + 12 - 4.8 - 0.64 = 9.56, so 9. The
// draw passed in runs from 1, one more than the Random(5) of the action.
TEST(ActionFormulas, HitAmounts) {
  struct Case {
    int32_t draw, might, armor, luck, amount;
  };
  const Case cases[] = {
      {1, 15, 3, 35, 14},  // 15 by decimal reckoning, just below in extended precision
      {1, 10, 5, 0, 11},
      {3, 10, 12, 8, 9},
      {1, 0, 100, 100, 1},  // never below 1
      {1, 0, 3, 0, 1},      // 1 - 1.2 cut to 0: raised to 1
      {1, 0, 0, 0, 1},
      {2, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    const TFighter a = With(kKnight, {{kMight, c.might}});
    const TFighter d = With(kKnight, {{kArmor, c.armor}, {kLuck, c.luck}});
    EXPECT_EQ(HitAmount(c.draw, a, d), c.amount) << c.might << ' ' << c.armor << ' ' << c.luck;
  }
  // A Max Hit is twice the sum of the attacker's Might and Luck and has no lower limit, unlike a
  // Hit, so it can take 0.
  EXPECT_EQ(MaxHitAmount(With(kKnight, {{kMight, 0}, {kLuck, 0}})), 0);
}

// The spells are numbered Fire Bolt, Fire Blaster, Inferno, Curse, Flame Arrow. The damage is the
// draw plus the cost times 1.5, 1.7, 2 or 1.8, while Curse does none. Intellect enters through the
// cost, as with Flame Arrow at 10 plus the whole root: 15 costs 13 and 16 costs 14. The MP of the
// caster plays no part here, so the action has to cut the price itself.
TEST(ActionFormulas, SpellCostsAndAmounts) {
  struct Case {
    int spell;
    int32_t intellect, draw, cost, amount;
  };
  const Case cases[] = {
      {0, 12, 3, 23, 37},    // 3 + 34.5
      {1, 10, 8, 32, 62},    // 8 + 54.4
      {2, 10, 10, 53, 116},  // Inferno: 10 / 3 cut to 3
      {2, 9, 0, 53, 106},    // 9 times the extended 1/3 still cuts to 3
      {3, 10, 0, 150, 0},
      {4, 15, 5, 13, 28},    // integer square root 3
      {4, 16, 0, 14, 25},    // 14 * 1.8 = 25.2
  };
  for (const Case& c : cases) {
    const CostAndAmount r = SpellCostAndAmount(c.spell, c.intellect, c.draw);
    EXPECT_EQ(r.cost, c.cost) << c.spell << ' ' << c.intellect;
    EXPECT_EQ(r.amount, c.amount) << c.spell << ' ' << c.intellect;
  }
  // Covers the range an attribute can have. Multiples of 7 matter most, since a factor slightly
  // below 4/7 would turn 14 into 7 instead of 8.
  for (int32_t v = 0; v <= 255; ++v) EXPECT_EQ(CurseCut(v), 4 * v / 7) << v;
}

}  // namespace
}  // namespace vald
