/*
 * Sends champions through ChampionCode and back through ReadChampionCode, which must return an
 * equal record or name the problem. Each test starts from the new champion of Champions.h and
 * changes it, either to a state the rules can reach or to one they cannot. Writing does not judge
 * the record, so the impossible ones are refused on reading, after the text itself has been
 * accepted.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Champions.h"
#include "core/ActionFormulas.h"
#include "frontend/ChampionCode.h"

namespace vald {
namespace {

// Grown: level 7, NextExp drawn at level 6, capped values.
Champion GrownChampion() {
  // The digits stay those of the new champion although the fighter no longer matches what they
  // build; at level 7 that is accepted, while a level 1 fighter is held to its digits. HP 1 and MP
  // 0 are the lowest values a standing fighter may have.
  Champion c = test::NewChampion();
  TFighter& f = c.fighter;
  f.Class = 11;
  f.Level = 7;
  f.MaxHP = kMaxVital;
  f.HP = 1;
  f.MaxMP = 640;
  f.MP = 0;
  f.Might = kMaxAttribute;
  f.Exp = 5000;
  f.NextExp = 40 * 6 + 50;
  return c;
}

TEST(ChampionCode, ReadsBackAsWritten) {
  for (const Champion& c : {test::NewChampion(), GrownChampion()}) {
    // Tests the sample itself first, so a sample that breaks the rules is not mistaken for a fault
    // in writing or reading.
    ASSERT_TRUE(RulesCanProduce(c.fighter, c.digits));
    const std::string code = ChampionCode(c);
    const ReadChampion read = ReadChampionCode(code);
    ASSERT_EQ(read.problem, CodeProblem::None) << code;
    EXPECT_EQ(read.champion, c);
    EXPECT_LE(code.size(), 48u) << code;
  }
}

// What the rules do to a fighter after its build: a Curse cuts all five attributes
// for good (down to 0), the restore keys set HP or MP to 1 or to full.
TEST(ChampionCode, ReadsBackWhatCursesAndRestoreKeysLeave) {
  const struct {
    const char* name;
    int curses;
    std::function<void(Champion&)> change;
  } kCases[] = {
      {"one Curse", 1, {}},
      {"three Curses", 3, {}},
      {"Curses down to 0", 9, {}},
      {"HP restored to 1", 0, [](Champion& c) { c.fighter.HP = 1; }},
      {"MP set to 1", 2, [](Champion& c) { c.fighter.MP = 1; }},
      {"grown, then cursed to 0", 12, [](Champion& c) { c = GrownChampion(); }},
  };
  for (const auto& k : kCases) {
    Champion c = test::NewChampion();
    // The change runs before the Curses because the grown case replaces the whole champion and
    // would undo cuts already made. Rows with {} hold an empty function, which must not be called.
    if (k.change) k.change(c);
    for (int i = 0; i < k.curses; ++i) {
      // Might to Luck are cut together, once per Curse; attributes cut unequally are refused in
      // the test further down.
      for (int n = kMight; n <= kLuck; ++n) c.fighter[n] = CurseCut(c.fighter[n]);
    }
    const ReadChampion read = ReadChampionCode(ChampionCode(c));
    EXPECT_EQ(read.problem, CodeProblem::None) << k.name;
    EXPECT_EQ(read.champion, c) << k.name;
  }
}

// A side that has had no fighter yet is all zero but for what the restore keys set.
TEST(FighterLimits, NotYetBuiltIsZerosButForRestoredHPAndMP) {
  // One fighter carries its values from step to step. MP goes back to 0 before Level is set, so
  // the last refusal comes from Level alone, with HP still 1.
  TFighter f;
  EXPECT_TRUE(NotYetBuilt(f));
  f.HP = 1;
  EXPECT_TRUE(NotYetBuilt(f));
  f.MP = 1;
  EXPECT_TRUE(NotYetBuilt(f));
  f.MP = 2;
  EXPECT_FALSE(NotYetBuilt(f));
  f.MP = 0;
  f.Level = 1;
  EXPECT_FALSE(NotYetBuilt(f));
}

TEST(ChampionCode, RefusesRecordsTheRulesNeverProduce) {
  // NextExp is 50 plus the level it was drawn at times 10 to 40. A new fighter thus has 60 to 90,
  // which rules out 59 and 91, and one at level 3 drew at level 2, so 81 is off the steps of 2.
  // The MaxHP case sets level 7 with 50 + 6 * 10 = 110 to leave 1001 as its only fault.
  const struct {
    const char* name;
    std::function<void(Champion&)> change;
  } kCases[] = {
      {"a class past the table", [](Champion& c) { c.fighter.Class = 12; }},
      {"level 0", [](Champion& c) { c.fighter.Level = 0; }},
      {"HP above its maximum", [](Champion& c) { c.fighter.HP = c.fighter.MaxHP + 1; }},
      {"a fallen fighter", [](Champion& c) { c.fighter.HP = 0; }},
      {"MP above its maximum", [](Champion& c) { c.fighter.MP = c.fighter.MaxMP + 1; }},
      {"MaxHP past the cap", [](Champion& c) { c.fighter.Level = 7, c.fighter.NextExp = 110, c.fighter.MaxHP = 1001; }},
      {"one attribute cut by Curses the others never had", [](Champion& c) { c.fighter.Luck = 0; }},
      {"a new fighter's attributes cut by different Curses",
       [](Champion& c) { c.fighter.Might = CurseCut(CurseCut(c.fighter.Might)); }},
      {"NextExp no draw gives", [](Champion& c) { c.fighter.NextExp = 59; }},
      {"NextExp above the draws", [](Champion& c) { c.fighter.NextExp = 91; }},
      {"NextExp off the level's steps", [](Champion& c) { c.fighter.Level = 3, c.fighter.NextExp = 50 + 2 * 15 + 1; }},
      {"experience enough for a level never taken", [](Champion& c) { c.fighter.Exp = c.fighter.NextExp; }},
      {"a new fighter's MaxHP its digits cannot give", [](Champion& c) { c.fighter.MaxHP = c.fighter.HP = 66 + 121; }},
      {"a new fighter's attribute its digits cannot give", [](Champion& c) { c.fighter.Speed += 16; }},
      {"a new fighter of another class", [](Champion& c) { c.fighter.Class = (c.fighter.Class + 3) % 12; }},
  };
  for (const auto& k : kCases) {
    Champion c = test::NewChampion();
    k.change(c);
    EXPECT_EQ(ReadChampionCode(ChampionCode(c)).problem, CodeProblem::Impossible) << k.name;
  }
}

TEST(ChampionCode, TellsAReplayCodeFromAChampion) {
  const std::string champion = ChampionCode(test::NewChampion());
  std::string typo = champion;
  // Index 3 lies past the kind and version, and the choice between X and Y makes sure the
  // character really changes.
  typo[3] = typo[3] == 'X' ? 'Y' : 'X';
  EXPECT_EQ(ReadChampionCode(typo).problem, CodeProblem::Damaged);
  EXPECT_EQ(ReadChampionCode("1234567890").problem, CodeProblem::Damaged);
  EXPECT_EQ(ReadChampionCode("Hello, world").problem, CodeProblem::NotACode);
  BitWriter few;
  // Five bits are far too few for a champion, yet kind and version are judged before the fields,
  // so the first two codes are refused for those and only the third for its missing fields.
  few.Put(0, 5);
  EXPECT_EQ(ReadChampionCode(WriteCode('R', 1, few)).problem, CodeProblem::OtherKind);
  EXPECT_EQ(ReadChampionCode(WriteCode('C', 9, few)).problem, CodeProblem::OtherVersion);
  EXPECT_EQ(ReadChampionCode(WriteCode('C', 1, few)).problem, CodeProblem::Damaged);  // fields missing
}

}  // namespace
}  // namespace vald
