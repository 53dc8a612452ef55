// What the digit dialog does with its twenty boxes, whichever toolkit shows them:
// the dialog of the windows and the dialog of the web page both hand their OK,
// Random and close to it. Free of Qt, so that the page's build shares it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Game.h"

namespace vald {

// The dialog's boxes and window, as the toolkit shows them.
class DigitBoxes {
 public:
  // The box's text by the strict conversion; nothing when it is no whole number.
  virtual std::optional<int32_t> BoxValue(int side, int row) = 0;
  virtual void SetBoxText(int side, int row, const std::string& text) = 0;
  virtual void EnableBox(int side, int row, bool on) = 0;
  // A modal box over the dialog with an OK button.
  virtual void ShowError(const std::string& text, const std::string& caption) = 0;
  virtual void ProcessMessages() = 0;
  // Ends the dialog's modal loop.
  virtual void Hide() = 0;

 protected:
  ~DigitBoxes() = default;
};

class DigitEntry {
 public:
  static constexpr int kRows = 10;

  // Every stored digit starts at 0.
  DigitEntry(Game& game, DigitBoxes& boxes) : game_(game), boxes_(boxes) {
    for (auto& column : game_.state().Digits) column.fill(0);
  }

  // At every showing: the stored digits, and the winner of the last battle keeps
  // its fighter, so its column is greyed.
  void FormShow() {
    const BattleState& state = game_.state();
    for (int side = 0; side < 2; ++side) {
      for (int row = 0; row < kRows; ++row) {
        boxes_.SetBoxText(side, row, std::to_string(state.Digits[side][row]));
        boxes_.EnableBox(side, row, side != state.Attacker);
      }
    }
  }

  void OKClick() {
    DigitTable& digits = game_.state().Digits;
    for (int side = 0; side < 2; ++side) {
      for (int row = 0; row < kRows; ++row) {
        const std::optional<int32_t> value = boxes_.BoxValue(side, row);
        if (!value) {
          // What was stored before this box stays stored.
          boxes_.ShowError("You must enter numbers, can't chars", "Something wrong!");
          return;
        }
        digits[side][row] = *value;
      }
    }
    Close();
  }

  // The user sees the digits roll and may type, click or close meanwhile; a close
  // asked for during the fill waits for its end.
  void RandomClick() {
    ++runningFills_;
    for (int pass = 0; pass < kFillPasses; ++pass) {
      for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < kRows; ++row) {
          boxes_.SetBoxText(side, row, std::to_string(game_.generator().Random(10)));
          boxes_.ProcessMessages();
        }
      }
    }
    --runningFills_;
    if (runningFills_ == 0 && closeAsked_) Close();
  }

  // Closes now, or when the Random fill that is running has ended.
  void Close() {
    if (runningFills_ > 0) {
      closeAsked_ = true;
      return;
    }
    closeAsked_ = false;
    boxes_.Hide();
  }

 private:
  static constexpr int kFillPasses = 10;

  Game& game_;
  DigitBoxes& boxes_;
  int runningFills_ = 0;
  bool closeAsked_ = false;
};

}  // namespace vald
