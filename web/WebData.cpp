#include "web/WebData.h"

#include "web/StrToInt.h"

namespace vald {

namespace {

constexpr int kRows = 10;
constexpr int kFillPasses = 10;

}  // namespace

WebData::WebData(Game& game, MessageLoop& loop) : game_(game), loop_(loop) {
  page::CreateDialog(game_.texts().Ui(kTextOK), game_.texts().Ui(kTextRandom));
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < kRows; ++row) game_.state().Digits[side][row] = 0;
  }
}

void WebData::ShowModal() {
  FormShow();
  open_ = true;
  page::ShowDialog();
  loop_.RunUntil([this] { return !open_; });
}

void WebData::FormShow() {
  const BattleState& state = game_.state();
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < kRows; ++row) {
      page::SetDigitBox(side, row, std::to_string(state.Digits[side][row]));
      // The winner of the last battle keeps its fighter: its column is greyed.
      page::EnableDigitBox(side, row, side != state.Attacker);
    }
  }
}

void WebData::OKClick() {
  DigitTable& digits = game_.state().Digits;
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < kRows; ++row) {
      const std::optional<int32_t> value = StrToInt(page::DigitBoxText(side, row));
      if (!value) {
        // What was stored before this box stays stored.
        loop_.ShowBox("You must enter numbers, can't chars", "Something wrong!", false);
        return;
      }
      digits[side][row] = *value;
    }
  }
  Close();
}

void WebData::RanClick() {
  // The user sees the digits roll and may type, click or close meanwhile; a close
  // asked for during the fill waits for its end.
  ++runningFills_;
  for (int pass = 0; pass < kFillPasses; ++pass) {
    for (int side = 0; side < 2; ++side) {
      for (int row = 0; row < kRows; ++row) {
        page::SetDigitBox(side, row, std::to_string(game_.generator().Random(10)));
        loop_.ProcessMessages();
      }
    }
  }
  --runningFills_;
  if (runningFills_ == 0 && closeAsked_) Close();
}

void WebData::Close() {
  if (runningFills_ > 0) {
    closeAsked_ = true;
    return;
  }
  closeAsked_ = false;
  open_ = false;
  page::HideDialog();
}

}  // namespace vald
