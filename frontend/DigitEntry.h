// What the digit dialog does with its twenty boxes, whichever toolkit shows them:
// the dialog of the windows and the dialog of the web page both hand their OK,
// Random, close and pastes to it. Free of Qt, so that the page's build shares it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// What a paste into a digit box came to.
enum class Pasted {
  Code,     // a code: one digit a box from the pasted one down
  AsUsual,  // no code: the box pastes the text as any one-character box would
  Refused,  // a greyed box, or no box at all: nothing changes
};

class DigitEntry {
 public:
  static constexpr int kRows = 10;

  // Every stored digit starts at 0.
  DigitEntry(Game& game, DigitBoxes& boxes) : game_(game), boxes_(boxes) {
    for (auto& column : game_.state().Digits) column.fill(0);
    for (auto& column : enabled_) column.fill(true);
  }

  // At every showing: the stored digits, and the winner of the last battle keeps
  // its fighter, so its column is greyed.
  void FormShow() {
    const BattleState& state = game_.state();
    for (int side = 0; side < 2; ++side) {
      for (int row = 0; row < kRows; ++row) {
        boxes_.SetBoxText(side, row, std::to_string(state.Digits[side][row]));
        enabled_[side][row] = side != state.Attacker;
        boxes_.EnableBox(side, row, enabled_[side][row]);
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

  // A side's code pasted into one of its boxes: a text of 2 to 10 ASCII digits
  // fills that box and the ones below it, one digit a box, and what passes the
  // column's end is dropped. The text is UTF-8 from outside: any length, any bytes.
  Pasted Paste(int side, int row, std::string_view text) {
    if (side < 0 || side > 1 || row < 0 || row >= kRows || !enabled_[side][row]) return Pasted::Refused;
    if (!IsDigitCode(text)) return Pasted::AsUsual;
    for (size_t i = 0; i < text.size() && row + static_cast<int>(i) < kRows; ++i) {
      boxes_.SetBoxText(side, row + static_cast<int>(i), std::string(1, text[i]));
    }
    return Pasted::Code;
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
  static constexpr size_t kShortestCode = 2;

  static bool IsDigitCode(std::string_view text) {
    if (text.size() < kShortestCode || text.size() > kRows) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  Game& game_;
  DigitBoxes& boxes_;
  // As the last showing left the boxes: the winner's column greyed.
  std::array<std::array<bool, kRows>, 2> enabled_{};
  int runningFills_ = 0;
  bool closeAsked_ = false;
};

}  // namespace vald
