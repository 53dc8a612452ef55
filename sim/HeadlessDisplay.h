// The display calls carried out without a window: the timer is a flag, the digit
// dialog takes scripted digits, message boxes are confirmed at once.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Display.h"
#include "core/Game.h"

namespace vald {

class HeadlessDisplay final : public Display {
 public:
  // digits: the scripted DIGITS, ten characters '0' to '9' each, at least two.
  // log: where status lines and message texts go, one a line; null for none.
  HeadlessDisplay(Game& game, std::vector<std::string> digits, std::ostream* log);

  bool TimerOn() const { return timerOn_; }
  int BattlesEnded() const { return dialogShowings_ > 0 ? dialogShowings_ - 1 : 0; }
  int Actions() const { return actions_; }
  int Wins(int side) const { return wins_[side]; }
  // Input that the next ProcessMessages handles, as a window would handle a click or a key.
  void QueueInput(std::function<void()> input) { pending_.push_back(std::move(input)); }

  void SetTimerOn(bool on) override { timerOn_ = on; }
  void SetFighterLeft(int, int) override {}
  void DrawFighter(int, int) override {}
  void OverlayEffect(int, int) override {}
  void DrawGrave(int) override {}
  void ProcessMessages() override;
  void SetStatus(const std::string& text) override;
  void RefreshStats() override {}
  void SetValueLabel(int, int, const std::string&) override {}
  void SetStartCaption(const std::string&) override {}
  int StartTag() const override { return startTag_; }
  void SetStartTag(int tag) override { startTag_ = tag; }
  void ClickStart() override { game_.StartClick(); }
  void ShowDigitDialog() override;
  void MessageBox(const std::string& text, const std::string& caption) override;

 private:
  void StoreDigits(int side, const std::string& digits);

  Game& game_;
  std::vector<std::string> digits_;
  size_t nextDigits_ = 2;
  std::ostream* log_;
  std::vector<std::function<void()>> pending_;
  bool timerOn_ = false;
  int startTag_ = 0;
  int dialogShowings_ = 0;
  int actions_ = 0;
  int wins_[2] = {0, 0};
};

}  // namespace vald
