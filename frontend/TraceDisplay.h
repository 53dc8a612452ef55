// A display that writes one line for every display call of the rules, then passes
// the call on. The simulator's --trace output, the windows' tests and the page's
// recording use it.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "core/Display.h"
#include "core/Game.h"

namespace vald {

// Where the lines go, one call a line, without its line end.
class TraceLines {
 public:
  virtual ~TraceLines() = default;
  virtual void Line(const std::string& line) = 0;
};

class TraceDisplay final : public Display {
 public:
  TraceDisplay(Display& inner, const Game& game, TraceLines& lines);
  // Each line, ended by '\n', to the stream. Defined apart (TraceToStream.cpp), so
  // that a program that writes no stream, the page's, carries no stream code.
  TraceDisplay(Display& inner, const Game& game, std::ostream& out);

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
  std::unique_ptr<TraceLines> ownLines_;  // the stream's, when given one
  TraceLines& lines_;
};

// TEXT as a JSON string: UTF-8 in double quotes, '"' and '\' escaped.
std::string JsonString(const std::string& text);

}  // namespace vald
