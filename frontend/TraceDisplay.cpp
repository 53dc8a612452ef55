/*
 * Writes a text line for each display call and hands the call on with its arguments unchanged.
 * Most methods build their line and leave the order to Pass, which writes before it forwards.
 * AskDigits and MessageBox forward first and write once the inner display has returned.
 */
#include "frontend/TraceDisplay.h"

#include "frontend/JsonString.h"

namespace vald {
namespace {

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

TraceDisplay::TraceDisplay(Display& inner, TraceLines& lines) : inner_(inner), lines_(lines) {}

// The line goes out before the inner call runs, so the lines of calls made from inside it, as
// ProcessMessages allows, follow it, and its Returned comes after theirs.
template <typename Call>
void TraceDisplay::Pass(const std::string& line, Call call) {
  lines_.Line(line);
  call();
  lines_.Returned(line);
}

void TraceDisplay::SetFighterLeft(int side, int x) {
  Pass("left " + Number(side) + ' ' + Number(x), [&] { inner_.SetFighterLeft(side, x); });
}

// The class is passed on but not written, so traces that differ only in it read the same.
void TraceDisplay::DrawFighter(int side, int pose, int fighterClass) {
  Pass("draw " + Number(side) + ' ' + Number(pose), [&] { inner_.DrawFighter(side, pose, fighterClass); });
}

void TraceDisplay::OverlayEffect(int side, int cell) {
  Pass("overlay " + Number(side) + ' ' + Number(cell), [&] { inner_.OverlayEffect(side, cell); });
}

void TraceDisplay::DrawGrave(int side) {
  Pass("grave " + Number(side), [&] { inner_.DrawGrave(side); });
}

void TraceDisplay::SetStatus(const std::string& text) {
  Pass("status " + JsonString(text), [&] { inner_.SetStatus(text); });
}

// One line holds both fighters, side 0 first, each as kStatCount numbers in index order.
void TraceDisplay::RefreshStats(const TFighter (&fighters)[2]) {
  std::string line = "refresh";
  for (const TFighter& f : fighters) {
    for (int i = 0; i < kStatCount; ++i) line += ' ' + Number(f[i]);
  }
  Pass(line, [&] { inner_.RefreshStats(fighters); });
}

void TraceDisplay::SetValueLabel(int side, int row, const std::string& text) {
  Pass("label " + Number(side) + ' ' + Number(row) + ' ' + JsonString(text),
       [&] { inner_.SetValueLabel(side, row, text); });
}

void TraceDisplay::SetStartCaption(const std::string& text) {
  Pass("start-caption " + JsonString(text), [&] { inner_.SetStartCaption(text); });
}

void TraceDisplay::SetTimerOn(bool on) {
  Pass(on ? "timer on" : "timer off", [&] { inner_.SetTimerOn(on); });
}

void TraceDisplay::NoteTick() {
  Pass("tick", [&] { inner_.NoteTick(); });
}

void TraceDisplay::NoteStartClick() {
  Pass("start-click", [&] { inner_.NoteStartClick(); });
}

void TraceDisplay::NoteStartTag(int tag) {
  Pass("start-tag " + Number(tag), [&] { inner_.NoteStartTag(tag); });
}

void TraceDisplay::ProcessMessages() {
  Pass("process", [&] { inner_.ProcessMessages(); });
}

// The answer is part of the line, so the inner display must answer first. Digits of a column run
// together, and a champion leaves only its side: "dialog 5555555555 0123456789 champion 1".
DigitAnswer TraceDisplay::AskDigits(const DigitQuestion& question) {
  const DigitAnswer answer = inner_.AskDigits(question);
  std::string line = "dialog";
  for (const auto& column : answer.digits) {
    line += ' ';
    for (const int32_t digit : column) line += Number(digit);
  }
  for (int side = 0; side < 2; ++side) {
    if (answer.champions[side]) line += " champion " + Number(side);
  }
  lines_.Line(line);
  lines_.Returned(line);
  return answer;
}

// Written after the box returns, with the caption before the text, the reverse of the parameters.
void TraceDisplay::MessageBox(const std::string& text, const std::string& caption) {
  inner_.MessageBox(text, caption);
  const std::string line = "box " + JsonString(caption) + ' ' + JsonString(text);
  lines_.Line(line);
  lines_.Returned(line);
}

}  // namespace vald
