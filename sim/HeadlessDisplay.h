// The display calls carried out without a window: the timer is a flag, the digit
// dialog answers with scripted digits, message boxes are confirmed at once.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Display.h"
#include "frontend/FighterEntry.h"

namespace vald {

class HeadlessDisplay final : public Display {
 public:
  // digits: the scripted DIGITS, at least two: ten characters '0' to '9', or a champion's code that reads.
  // log: where status lines and message texts go, one a line; null for none.
  HeadlessDisplay(const std::vector<std::string>& digits, std::ostream* log);

  bool TimerOn() const { return timerOn_; }
  int BattlesEnded() const { return questions_ > 0 ? questions_ - 1 : 0; }
  int Actions() const { return actions_; }
  int Wins(int side) const { return wins_[side]; }
  // Fighters of the side that fell: the battles lost, as the graves show them
  // also where no digit dialog reaches this display (a replay).
  int Falls(int side) const { return falls_[side]; }
  // Input that the next ProcessMessages handles, as a window would handle a click or a key.
  void QueueInput(std::function<void()> input) { pending_.push_back(std::move(input)); }

  void SetFighterLeft(int, int) override {}
  void DrawFighter(int, int, int) override {}
  void OverlayEffect(int, int) override {}
  void DrawGrave(int side) override { ++falls_[side]; }
  void SetStatus(const std::string& text) override;
  void RefreshStats(const TFighter (&)[2]) override {}
  void SetValueLabel(int, int, const std::string&) override {}
  void SetStartCaption(const std::string&) override {}
  void SetTimerOn(bool on) override { timerOn_ = on; }
  void ProcessMessages() override;
  DigitAnswer AskDigits(const DigitQuestion& question) override;
  void MessageBox(const std::string& text, const std::string& caption) override;

 private:
  std::vector<FighterEntry> digits_;
  size_t nextDigits_ = 2;
  std::ostream* log_;
  std::vector<std::function<void()>> pending_;
  bool timerOn_ = false;
  int questions_ = 0;
  int actions_ = 0;
  int wins_[2] = {0, 0};
  int falls_[2] = {0, 0};
};

}  // namespace vald
