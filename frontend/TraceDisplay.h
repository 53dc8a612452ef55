// A display that writes one line for every display call of the rules, then passes
// the call on. The simulator's --trace output, the windows' tests and the page's
// recording use it.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "core/Display.h"

namespace vald {

// Where the lines go, one call a line, without its line end.
class TraceLines {
 public:
  virtual ~TraceLines() = default;
  // A call's line: written as the call is made, or for a question, with its
  // answer, as it returns.
  virtual void Line(const std::string& line) = 0;
  // The call whose line came last has returned: a test may act between it and the next.
  virtual void Returned(const std::string& /*line*/) {}
};

// Each line, ended by '\n', to the stream (TraceToStream.cpp).
std::unique_ptr<TraceLines> LinesTo(std::ostream& out);

class TraceDisplay final : public Display {
 public:
  TraceDisplay(Display& inner, TraceLines& lines);
  // Each line, ended by '\n', to the stream. Defined apart (TraceToStream.cpp), so
  // that a program that writes no stream, the page's, carries no stream code.
  TraceDisplay(Display& inner, std::ostream& out);

  void SetFighterLeft(int side, int x) override;
  void DrawFighter(int side, int pose, int fighterClass) override;
  void OverlayEffect(int side, int cell) override;
  void DrawGrave(int side) override;
  void SetStatus(const std::string& text) override;
  void RefreshStats(const TFighter (&fighters)[2]) override;
  void SetValueLabel(int side, int row, const std::string& text) override;
  void SetStartCaption(const std::string& text) override;
  void SetTimerOn(bool on) override;
  void NoteTick() override;
  void NoteStartClick() override;
  void NoteStartTag(int tag) override;
  void ProcessMessages() override;
  DigitAnswer AskDigits(const DigitQuestion& question) override;
  void MessageBox(const std::string& text, const std::string& caption) override;

 private:
  // Writes line, passes the call on, and says it returned.
  template <typename Call>
  void Pass(const std::string& line, Call call);

  Display& inner_;
  std::unique_ptr<TraceLines> ownLines_;  // the stream's, when given one
  TraceLines& lines_;
};

}  // namespace vald
