// The digit dialog's paste, one rule for the windows and the page: a code of 2 to
// 10 ASCII digits fills the pasted box and the ones below it, one digit a box, and
// what passes the column's end is dropped; one digit is the box's own paste; any
// other text is said to be neither; a greyed box, or a box that is not there,
// takes nothing.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "BoxTexts.h"
#include "Champions.h"
#include "frontend/DigitEntry.h"

namespace vald {
namespace {

using test::BoxTexts;

struct Paste {
  const char* name;
  std::string text;
  int side, row;
  Pasted result;
  const char* column;  // the pasted side's ten boxes afterwards; every box shows 0 before
};

void PrintTo(const Paste& p, std::ostream* out) { *out << p.name; }

constexpr const char* kUntouched = "0000000000";

// A paste rolls nothing.
const DigitEntry::RollDigit kNoRolls = [] {
  ADD_FAILURE() << "a paste rolled a digit";
  return 0;
};

class DigitEntryPaste : public ::testing::TestWithParam<Paste> {};

TEST_P(DigitEntryPaste, FillsDownwardsOnlyForACodeAndOnlyAnOpenBox) {
  const Paste& p = GetParam();
  BoxTexts boxes;
  DigitEntry entry(kNoRolls, boxes, Language::English);
  // The second side won the last battle: its column is greyed.
  entry.Show({DigitTable{}, 1});

  EXPECT_EQ(entry.Paste(p.side, p.row, p.text), p.result);
  const int shown = p.side == 1 ? 1 : 0;
  EXPECT_EQ(boxes.Column(shown), p.column);
  EXPECT_EQ(boxes.Column(1 - shown), kUntouched);
  // Only OK takes what the boxes show.
  EXPECT_EQ(entry.Answer().digits, DigitTable{});
  // A text that is neither digits nor a code is said to be so, once.
  EXPECT_EQ(boxes.errors.size(), p.result == Pasted::Neither ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, DigitEntryPaste,
    ::testing::Values(
        Paste{"TenDigitsAtTheTop", "9182736450", 0, 0, Pasted::Code, "9182736450"},
        Paste{"TwoDigits", "42", 0, 3, Pasted::Code, "0004200000"},
        Paste{"StopsAtTheColumnsEnd", "1234567890", 0, 6, Pasted::Code, "0000001234"},
        Paste{"AtTheBottom", "98", 0, 9, Pasted::Code, "0000000009"},
        Paste{"OneDigit", "7", 0, 2, Pasted::AsUsual, kUntouched},
        Paste{"Nothing", "", 0, 2, Pasted::AsUsual, kUntouched},
        Paste{"ElevenDigits", "12345678901", 0, 0, Pasted::Neither, kUntouched},
        Paste{"ABlankInside", "12 34", 0, 0, Pasted::Neither, kUntouched},
        Paste{"ATrailingLineBreak", "1234\n", 0, 0, Pasted::Neither, kUntouched},
        Paste{"ASign", "-12", 0, 0, Pasted::Neither, kUntouched},
        Paste{"ALetter", "x234567890", 0, 0, Pasted::Neither, kUntouched},
        Paste{"ANulInside", std::string("12\0" "34", 5), 0, 0, Pasted::Neither, kUntouched},
        Paste{"FullWidthDigits", "\xef\xbc\x91\xef\xbc\x92", 0, 1, Pasted::Neither, kUntouched},
        Paste{"ArabicIndicDigits", "\xd9\xa1\xd9\xa2\xd9\xa3", 0, 1, Pasted::Neither, kUntouched},
        Paste{"AGreyedBox", "1234567890", 1, 0, Pasted::Refused, kUntouched},
        Paste{"AGreyedBoxNoCode", "7", 1, 4, Pasted::Refused, kUntouched},
        Paste{"NoSuchRow", "12", 0, DigitEntry::kRows, Pasted::Refused, kUntouched},
        Paste{"NoSuchRowAbove", "12", 0, -1, Pasted::Refused, kUntouched},
        Paste{"NoSuchSide", "12", 2, 0, Pasted::Refused, kUntouched},
        Paste{"NoSuchSideBelow", "12", -1, 0, Pasted::Refused, kUntouched}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Greying follows the winner from showing to showing: the other column opens again.
TEST(DigitEntryPaste, TheGreyedColumnIsTheLastShowingsWinners) {
  BoxTexts boxes;
  DigitEntry entry(kNoRolls, boxes, Language::English);
  entry.Show({DigitTable{}, 0});
  EXPECT_EQ(entry.Paste(0, 0, "55"), Pasted::Refused);
  EXPECT_EQ(entry.Paste(1, 0, "55"), Pasted::Code);
  entry.Show({DigitTable{}, 1});
  EXPECT_EQ(entry.Paste(0, 0, "55"), Pasted::Code);
  EXPECT_EQ(entry.Paste(1, 0, "55"), Pasted::Refused);
  EXPECT_EQ(boxes.Column(0), "5500000000");
  EXPECT_EQ(boxes.Column(1), "0000000000");
}

// A champion's code brings the champion in for the column's side, greyed as a kept
// winner's; only an OK makes it the answer's.
TEST(DigitEntryChampion, ComesInWithOKForAnOpenColumn) {
  BoxTexts boxes;
  DigitEntry entry(kNoRolls, boxes, Language::English);
  const Champion champion = test::NewChampion();
  const std::string code = ChampionCode(champion);

  entry.Show({DigitTable{}, 0});
  EXPECT_EQ(entry.Paste(0, 5, code), Pasted::Refused);  // the kept winner's column
  EXPECT_EQ(entry.Paste(1, 5, "  " + code + "\n"), Pasted::Champion);
  EXPECT_EQ(boxes.Column(1), "0123456789");
  for (const bool on : boxes.enabled[1]) EXPECT_FALSE(on);
  EXPECT_EQ(entry.Paste(1, 0, "12"), Pasted::Refused);  // greyed now
  entry.Close();
  EXPECT_FALSE(entry.Answer().champions[1]);  // closed without OK

  entry.Show({DigitTable{}, kNobody});
  entry.Paste(0, 0, code);
  entry.Confirm();
  EXPECT_EQ(entry.Answer().champions[0], champion);
  EXPECT_FALSE(entry.Answer().champions[1]);
  EXPECT_EQ(entry.Answer().digits[0], champion.digits);
  EXPECT_TRUE(boxes.errors.empty());
}

TEST(DigitEntryChampion, ACodeThatDoesNotReadChangesNothingAndSaysWhy) {
  BoxTexts boxes;
  DigitEntry entry(kNoRolls, boxes, Language::English);
  std::string damaged = ChampionCode(test::NewChampion());
  damaged[4] = damaged[4] == '7' ? '8' : '7';
  Champion impossible = test::NewChampion();
  impossible.fighter.Class = 12;

  entry.Show({DigitTable{}, kNobody});
  EXPECT_EQ(entry.Paste(0, 0, damaged), Pasted::Refused);
  EXPECT_EQ(entry.Paste(1, 0, ChampionCode(impossible)), Pasted::Refused);
  EXPECT_EQ(boxes.Column(0), "0000000000");
  EXPECT_EQ(boxes.Column(1), "0000000000");
  ASSERT_EQ(boxes.errors.size(), 2u);
  EXPECT_NE(boxes.errors[0].find("damaged"), std::string::npos);
  EXPECT_NE(boxes.errors[1].find("never produce"), std::string::npos);
  entry.Confirm();
  EXPECT_FALSE(entry.Answer().champions[0] || entry.Answer().champions[1]);
}

}  // namespace
}  // namespace vald
