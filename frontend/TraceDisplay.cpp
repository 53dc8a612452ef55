#include "frontend/TraceDisplay.h"

#include <cstdio>

namespace vald {
namespace {

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

TraceDisplay::TraceDisplay(Display& inner, const Game& game, TraceLines& lines)
    : inner_(inner), game_(game), lines_(lines) {}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void TraceDisplay::Tick() { lines_.Line("tick"); }

void TraceDisplay::SetTimerOn(bool on) {
  lines_.Line(on ? "timer on" : "timer off");
  inner_.SetTimerOn(on);
}

void TraceDisplay::SetFighterLeft(int side, int x) {
  lines_.Line("left " + Number(side) + ' ' + Number(x));
  inner_.SetFighterLeft(side, x);
}

void TraceDisplay::DrawFighter(int side, int pose) {
  lines_.Line("draw " + Number(side) + ' ' + Number(pose));
  inner_.DrawFighter(side, pose);
}

void TraceDisplay::OverlayEffect(int side, int cell) {
  lines_.Line("overlay " + Number(side) + ' ' + Number(cell));
  inner_.OverlayEffect(side, cell);
}

void TraceDisplay::DrawGrave(int side) {
  lines_.Line("grave " + Number(side));
  inner_.DrawGrave(side);
}

void TraceDisplay::ProcessMessages() {
  lines_.Line("process");
  inner_.ProcessMessages();
}

void TraceDisplay::SetStatus(const std::string& text) {
  lines_.Line("status " + JsonString(text));
  inner_.SetStatus(text);
}

void TraceDisplay::RefreshStats() {
  std::string line = "refresh";
  for (const TFighter& f : game_.state().Fighters) {
    for (int i = 0; i < kStatCount; ++i) line += ' ' + Number(f[i]);
  }
  lines_.Line(line);
  inner_.RefreshStats();
}

void TraceDisplay::SetValueLabel(int side, int row, const std::string& text) {
  lines_.Line("label " + Number(side) + ' ' + Number(row) + ' ' + JsonString(text));
  inner_.SetValueLabel(side, row, text);
}

void TraceDisplay::SetStartCaption(const std::string& text) {
  lines_.Line("start-caption " + JsonString(text));
  inner_.SetStartCaption(text);
}

void TraceDisplay::SetStartTag(int tag) {
  lines_.Line("start-tag " + Number(tag));
  inner_.SetStartTag(tag);
}

void TraceDisplay::ClickStart() {
  lines_.Line("start-click");
  inner_.ClickStart();
}

void TraceDisplay::ShowDigitDialog() {
  inner_.ShowDigitDialog();
  std::string line = "dialog";
  for (const auto& column : game_.state().Digits) {
    line += ' ';
    for (const int32_t digit : column) line += Number(digit);
  }
  lines_.Line(line);
}

void TraceDisplay::MessageBox(const std::string& text, const std::string& caption) {
  inner_.MessageBox(text, caption);
  lines_.Line("box " + JsonString(caption) + ' ' + JsonString(text));
}

}  // namespace vald
