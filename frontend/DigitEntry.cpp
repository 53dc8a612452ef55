/*
 * Runs the digit dialog through the DigitBoxes interface alone. Show starts a showing afresh,
 * pastes and champions then change the boxes, and Confirm carries the result into the answer. The
 * Random fill lets messages through between boxes, so the other methods can run in the middle of
 * it; a count of running fills and a flag hold back the closing until the outermost one ends.
 */
#include "frontend/DigitEntry.h"

#include <algorithm>

#include "frontend/CodeRefusals.h"
#include "text/ShareTexts.h"

namespace vald {

DigitEntry::DigitEntry(RollDigit rollDigit, DigitBoxes& boxes, Language language)
    : rollDigit_(std::move(rollDigit)), boxes_(boxes), language_(language) {
  for (auto& column : enabled_) column.fill(true);
}

void DigitEntry::Show(const DigitQuestion& question) {
  answer_ = {question.digits, {}};
  // Champions from an earlier showing must not carry over into this one.
  brought_ = {};
  keptSide_ = question.keptSide;
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < kRows; ++row) {
      boxes_.SetBoxText(side, row, std::to_string(answer_.digits[side][row]));
      enabled_[side][row] = side != question.keptSide;
      boxes_.EnableBox(side, row, enabled_[side][row]);
    }
  }
}

void DigitEntry::Confirm() {
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < kRows; ++row) {
      const std::optional<int32_t> value = boxes_.BoxValue(side, row);
      if (!value) {
        boxes_.ShowError("You must enter numbers, can't chars", "Something wrong!");
        return;
      }
      answer_.digits[side][row] = *value;
    }
  }
  // Reached only when all twenty boxes gave a value, so a failed OK brings no champion into the
  // answer.
  answer_.champions = brought_;
  Close();
}

void DigitEntry::FillAtRandom() {
  // A count, not a flag: a Random click handled by ProcessMessages below starts a second fill
  // inside this one.
  ++runningFills_;
  for (int pass = 0; pass < kFillPasses; ++pass) {
    for (int side = 0; side < 2; ++side) {
      for (int row = 0; row < kRows; ++row) {
        boxes_.SetBoxText(side, row, std::to_string(rollDigit_()));
        boxes_.ProcessMessages();
      }
    }
  }
  --runningFills_;
  // An inner fill leaves the count above 0, so only the outermost closes the dialog.
  if (runningFills_ == 0 && closeAsked_) Close();
}

Pasted DigitEntry::Paste(int side, int row, std::string_view text) {
  // The range tests must come first, since side and row index enabled_ right after them.
  if (side < 0 || side > 1 || row < 0 || row >= kRows || !enabled_[side][row]) return Pasted::Refused;
  if (LooksLikeChampionCode(text)) {
    const ReadChampion read = ReadChampionCode(text);
    if (read.problem != CodeProblem::None) {
      Refuse(ChampionRefusal(language_, read.problem));
      return Pasted::Refused;
    }
    BringChampion(side, read.champion);
    return Pasted::Champion;
  }
  // Must precede the digit code test, which would refuse a single digit and raise a message.
  if (text.empty() || (text.size() == 1 && text[0] >= '0' && text[0] <= '9')) return Pasted::AsUsual;
  if (!IsDigitCode(text)) {
    Refuse(ShareTextOf(language_, ShareText::NotDigitsOrCode));
    return Pasted::Neither;
  }
  // "12345" pasted at row 7 puts 1, 2 and 3 in rows 7 to 9 and drops 4 and 5.
  for (size_t i = 0; i < text.size() && row + static_cast<int>(i) < kRows; ++i) {
    boxes_.SetBoxText(side, row + static_cast<int>(i), std::string(1, text[i]));
  }
  return Pasted::Code;
}

bool DigitEntry::BringChampion(int side, const Champion& champion) {
  // Columns are greyed as a whole, so row 0 speaks for all ten. This also refuses a second
  // champion for the same side.
  if (side < 0 || side > 1 || !enabled_[side][0]) return false;
  for (int row = 0; row < kRows; ++row) {
    boxes_.SetBoxText(side, row, std::to_string(champion.digits[row]));
    enabled_[side][row] = false;
    boxes_.EnableBox(side, row, false);
  }
  brought_[side] = champion;
  return true;
}

std::optional<FighterEntry> DigitEntry::Column(int side, const std::optional<Champion>& kept) {
  // Taken from the champion and not from the boxes, because digits alone would lose the rest of
  // its record.
  if (brought_[side]) return FighterEntry{brought_[side]->digits, brought_[side]};
  if (side == keptSide_) {
    if (!kept) return std::nullopt;
    return FighterEntry{kept->digits, kept};
  }
  FighterEntry entry;
  for (int row = 0; row < kRows; ++row) {
    const std::optional<int32_t> value = boxes_.BoxValue(side, row);
    // A box may hold any whole number, such as 12 or -1, which is no digit.
    if (!value || *value < 0 || *value > 9) return std::nullopt;
    entry.digits[row] = *value;
  }
  return entry;
}

void DigitEntry::Refuse(const std::string& text) {
  boxes_.ShowError(text, ShareTextOf(language_, ShareText::ChampionCaption));
}

void DigitEntry::Close() {
  // Only noted while a fill runs; FillAtRandom calls this again once its count is back to 0.
  if (runningFills_ > 0) {
    closeAsked_ = true;
    return;
  }
  closeAsked_ = false;
  boxes_.Hide();
}

bool DigitEntry::IsDigitCode(std::string_view text) {
  if (text.size() < kShortestCode || text.size() > kRows) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace vald
