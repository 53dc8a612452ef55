// The odds the window and the page show: the questions the digit dialog's
// columns and the battle being fought ask.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../GameTestAccess.h"
#include "BoxTexts.h"
#include "Champions.h"
#include "frontend/OddsAsked.h"
#include "sim/HeadlessDisplay.h"

namespace vald {
namespace {

using test::BoxTexts;

// Given to every DigitEntry here as its source of rolled digits. ADD_FAILURE fails the running
// test without stopping it, and the 0 lets the caller carry on.
const DigitEntry::RollDigit kNoRolls = [] {
  ADD_FAILURE() << "the odds rolled a digit";
  return 0;
};

// Puts one character in each box without checking it, so a case can place a letter. The column
// needs a character for every row: substr throws once the row is past the string's end.
void Type(BoxTexts& boxes, int side, const std::string& column) {
  for (int row = 0; row < DigitEntry::kRows; ++row) boxes.texts[side][row] = column.substr(row, 1);
}

// Subtracts '0' from each character, so '7' becomes 7. Nothing is checked, so it is only for
// columns made wholly of digits.
FighterDigits DigitsOf(const std::string& column) {
  FighterDigits digits{};
  for (int row = 0; row < DigitEntry::kRows; ++row) digits[row] = column[row] - '0';
  return digits;
}

struct ColumnCase {
  const char* name;
  std::string typed;    // the side's boxes, one character a box ("_" empty)
  bool bringChampion;   // the champion is brought into the column after typing
  bool keptSide;        // the column is the last winner's, greyed at the showing
  // What Column must give: no entry, the typed digits without a champion, the champion brought in,
  // or the fighter handed to Column for the kept side.
  enum { Nothing, Digits, Brought, Kept } stands;
};

// googletest finds this by argument-dependent lookup and prints a failing case by its name instead
// of its bytes.
void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.name; }

class DialogColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(DialogColumn, StandsForTheFighterTheOkWouldGive) {
  const ColumnCase& c = GetParam();
  BoxTexts boxes;
  DigitEntry entry(kNoRolls, boxes, Language::English);
  entry.Show({DigitTable{}, c.keptSide ? 0 : static_cast<int>(kNobody)});
  Type(boxes, 0, c.typed);
  Champion brought = test::NewChampion();
  if (c.bringChampion) {
    // The return value says whether the champion was taken. A kept column must refuse it, and the
    // Kept case below then checks that the refusal left the last winner standing.
    ASSERT_EQ(entry.BringChampion(0, brought), !c.keptSide);
  }
  Champion kept = test::NewChampion();
  // Both champions come from NewChampion, so the changed level and HP are what tell them apart
  // when a champion is brought to a kept column.
  kept.fighter.Level = 7;
  kept.fighter.HP = 3;

  // The kept fighter is passed in every case, so the cases with an open column also show that it
  // is ignored there.
  const std::optional<FighterEntry> column = entry.Column(0, kept);
  switch (c.stands) {
    case ColumnCase::Nothing:
      EXPECT_FALSE(column.has_value());
      break;
    case ColumnCase::Digits:
      ASSERT_TRUE(column.has_value());
      EXPECT_EQ(column->digits, DigitsOf(c.typed));
      EXPECT_FALSE(column->champion.has_value());
      break;
    case ColumnCase::Brought:
      ASSERT_TRUE(column.has_value());
      EXPECT_EQ(column->champion, brought);
      // The entry's digits are the champion's own, not the typed "98765_3210" they replace.
      EXPECT_EQ(column->digits, brought.digits);
      break;
    case ColumnCase::Kept:
      ASSERT_TRUE(column.has_value());
      EXPECT_EQ(column->champion, kept);
      break;
  }
  // The kept column with no fighter to stand for it is no fighter.
  if (c.keptSide) {
    EXPECT_FALSE(entry.Column(0, std::nullopt).has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, DialogColumn,
    ::testing::Values(ColumnCase{"TenTypedDigits", "9876543210", false, false, ColumnCase::Digits},
                      ColumnCase{"ZerosAreDigits", "0000000000", false, false, ColumnCase::Digits},
                      ColumnCase{"AnEmptyBox", "98765_3210", false, false, ColumnCase::Nothing},
                      ColumnCase{"ALetter", "987654321x", false, false, ColumnCase::Nothing},
                      ColumnCase{"AChampionBroughtOverTyping", "98765_3210", true, false, ColumnCase::Brought},
                      ColumnCase{"TheLastWinner", "0000000000", false, true, ColumnCase::Kept},
                      ColumnCase{"TheLastWinnerTakesNoChampion", "0000000000", true, true, ColumnCase::Kept}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A session that has played its first battle: side One's column is its winner's, greyed.
struct PlayedSession {
  PlayedSession() : clock(1000, 7), session(clock, Language::English), headless({"0123456789", "9876543210"}, nullptr) {
    session.Attach(headless, nullptr, nullptr);
  }
  // Ticks the timer by hand until one battle has ended; after that the session has a last winner
  // to ask about.
  void FirstBattle() {
    session.StartClick();
    while (headless.BattlesEnded() < 1) session.ActionTimerTimer();
  }

  // Members are built in the order declared, and the session takes the clock, so the clock must
  // stay above it.
  SteppingClock clock;
  Session session;
  HeadlessDisplay headless;
};

TEST(DialogOdds, AskTheColumnsAsTheyStandWithTheWinnerAsItStands) {
  PlayedSession played;
  played.FirstBattle();
  const int winner = played.session.LastWinnerSide();
  ASSERT_TRUE(winner == 0 || winner == 1);

  BoxTexts boxes;
  DigitEntry entry(kNoRolls, boxes, Language::English);
  entry.Show({played.session.game().state().Digits, winner});
  // Only the open column is typed: 1 - winner turns side 0 into 1 and 1 into 0.
  Type(boxes, 1 - winner, "5555555555");
  const std::optional<OddsQuestion> question = DialogOdds(entry, played.session);
  ASSERT_TRUE(question.has_value());
  // The count and seed are fixed, so the same two fighters always ask the same question and get
  // the same tally.
  EXPECT_EQ(question->battles, kShownOddsBattles);
  EXPECT_EQ(question->seed, kShownOddsSeed);
  const FighterEntry& kept = question->sides[winner];
  ASSERT_TRUE(kept.champion.has_value());
  EXPECT_EQ(ChampionCode(*kept.champion), *played.session.LastWinnerCode());
  EXPECT_EQ(question->sides[1 - winner], (FighterEntry{DigitsOf("5555555555"), std::nullopt}));

  // One emptied box leaves its side without a fighter, and then there is no question at all,
  // though the winner's side still stands.
  boxes.texts[1 - winner][4] = "";
  EXPECT_FALSE(DialogOdds(entry, played.session).has_value());
}

TEST(BattleOdds, NoneUntilBothFightersAreBuiltThenBothAsTheyStand) {
  PlayedSession played;
  EXPECT_FALSE(BattleOdds(played.session).has_value());
  played.session.StartClick();
  // Three ticks must be enough both to build the fighters and for one of them to lose HP or spend
  // MP, which the check further down relies on.
  for (int tick = 0; tick < 3; ++tick) played.session.ActionTimerTimer();
  const std::optional<OddsQuestion> question = BattleOdds(played.session);
  ASSERT_TRUE(question.has_value());
  for (int side = 0; side < 2; ++side) {
    ASSERT_TRUE(question->sides[side].champion.has_value());
    EXPECT_EQ(ChampionCode(*question->sides[side].champion), *played.session.ChampionCodeOf(side));
    EXPECT_EQ(question->sides[side].digits, question->sides[side].champion->digits);
  }
  // Mid-battle: the fighters stand hurt, as they are.
  const TFighter (&fighters)[2] = played.session.game().state().Fighters;
  // Were both fighters still at full HP and MP, the comparisons below could not tell fighters as
  // they stand from fresh ones. No tick runs after the question is asked, so the live state still
  // matches it.
  EXPECT_TRUE(fighters[0].HP < fighters[0].MaxHP || fighters[1].HP < fighters[1].MaxHP ||
              fighters[0].MP < fighters[0].MaxMP || fighters[1].MP < fighters[1].MaxMP);
  EXPECT_EQ(question->sides[0].champion->fighter.HP, fighters[0].HP);
  EXPECT_EQ(question->sides[1].champion->fighter.HP, fighters[1].HP);
}

}  // namespace
}  // namespace vald
