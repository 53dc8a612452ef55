// A display that writes one line for every display call of the rules, then passes
// the call on. The simulator's --trace output, and the windows' tests, use it.
#pragma once

#include <ostream>
#include <string>

#include "core/Display.h"
#include "core/Game.h"

namespace vald {

class TraceDisplay final : public Display {
 public:
  TraceDisplay(Display& inner, const Game& game, std::ostream& out) : inner_(inner), game_(game), out_(out) {}

  // The action timer fired; written before the tick's first step.
  void Tick();

  void SetTimerOn(bool on) override;
  void SetFighterLeft(int side, int x) override;
  void DrawFighter(int side, int pose) override;
  void OverlayEffect(int side, int cell) override;
  void DrawGrave(int side) override;
  void ProcessMessages() override;
  void SetStatus(const std::string& text) override;
  void RefreshStats() override;
  void SetValueLabel(int side, int row, const std::string& text) override;
  void SetStartCaption(const std::string& text) override;
  int StartTag() const override { return inner_.StartTag(); }
  void SetStartTag(int tag) override;
  void ClickStart() override;
  void ShowDigitDialog() override;
  void MessageBox(const std::string& text, const std::string& caption) override;

 private:
  Display& inner_;
  const Game& game_;
  std::ostream& out_;
};

// TEXT as a JSON string: UTF-8 in double quotes, '"' and '\' escaped.
std::string JsonString(const std::string& text);

}  // namespace vald
