// What the digit dialog does with its twenty boxes, whichever toolkit shows them:
// the dialog of the windows and the dialog of the web page both hand their OK,
// Random, close and pastes to it, and answer the rules with what it kept. Free of
// Qt, so that the page's build shares it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Display.h"
#include "frontend/ChampionCode.h"
#include "frontend/FighterEntry.h"
#include "text/Language.h"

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
  Code,      // a code: one digit a box from the pasted one down
  Champion, // a champion's code: the champion comes in for the side
  AsUsual,  // one digit or nothing: the box pastes the text as any one-character box would
  Refused,  // a greyed box, no box at all, or a champion's code that does not read: nothing changes
  Neither,  // neither digits nor a code, said in a message box: nothing changes
};

class DigitEntry {
 public:
  static constexpr int kRows = 10;

  // One digit for a box, drawn by the rules (Session::RollDigit).
  using RollDigit = std::function<int32_t()>;

  // rollDigit: what the Random button draws each digit from; language: the
  // game's, for the messages about pasted texts.
  DigitEntry(RollDigit rollDigit, DigitBoxes& boxes, Language language);

  // At every showing: the boxes show the digits asked with, and the winner of the
  // last battle keeps its fighter, so its column is greyed.
  void Show(const DigitQuestion& question);
  // The dialog's answer once it has closed: the digits asked with, each replaced
  // by its box's digit as an OK took it, and the champions an OK brought in.
  const DigitAnswer& Answer() const { return answer_; }

  // OK: takes every box's digit in turn and closes; at a box without a digit it
  // stops with a message, and what it took before that box stays taken.
  void Confirm();
  // Random: the user sees the digits roll and may type, click or close meanwhile;
  // a close asked for during the fill waits for its end.
  void FillAtRandom();
  // A side's code pasted into one of its boxes: a text of 2 to 10 ASCII digits
  // fills that box and the ones below it, one digit a box, and what passes the
  // column's end is dropped. A champion's code brings the champion in (or, when it
  // does not read, says why in a message box). Any other text but one digit says
  // once that it is neither. The text is UTF-8 from outside: any length, any bytes.
  Pasted Paste(int side, int row, std::string_view text);
  // The champion fights for the side, as a kept winner does: its digits fill the
  // column, greyed. False for a greyed column, which stays with its fighter.
  bool BringChampion(int side, const Champion& champion);
  // Closes now, or when the Random fill that is running has ended.
  void Close();

  // The side's fighter as its column stands: the champion brought in, the last
  // battle's winner (kept: that fighter as it stands now), or the digits typed.
  // Nothing while one of its open boxes holds no digit 0 to 9.
  std::optional<FighterEntry> Column(int side, const std::optional<Champion>& kept);
  // The side whose column the showing greyed for the last battle's winner, or kNobody.
  int KeptSide() const { return keptSide_; }

 private:
  static constexpr int kFillPasses = 10;
  static constexpr size_t kShortestCode = 2;

  static bool IsDigitCode(std::string_view text);

  void Refuse(const std::string& text);

  RollDigit rollDigit_;
  DigitBoxes& boxes_;
  Language language_;
  DigitAnswer answer_;
  // Brought in since the showing; an OK makes them the answer's.
  std::array<std::optional<Champion>, 2> brought_;
  // As the last showing left the boxes: the winner's column greyed.
  std::array<std::array<bool, kRows>, 2> enabled_{};
  int keptSide_ = kNobody;
  int runningFills_ = 0;
  bool closeAsked_ = false;
};

}  // namespace vald
