#include "frontend/TraceDisplay.h"

#include <cstdio>

namespace vald {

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

void TraceDisplay::Tick() { out_ << "tick\n"; }

void TraceDisplay::SetTimerOn(bool on) {
  out_ << (on ? "timer on\n" : "timer off\n");
  inner_.SetTimerOn(on);
}

void TraceDisplay::SetFighterLeft(int side, int x) {
  out_ << "left " << side << ' ' << x << '\n';
  inner_.SetFighterLeft(side, x);
}

void TraceDisplay::DrawFighter(int side, int pose) {
  out_ << "draw " << side << ' ' << pose << '\n';
  inner_.DrawFighter(side, pose);
}

void TraceDisplay::OverlayEffect(int side, int cell) {
  out_ << "overlay " << side << ' ' << cell << '\n';
  inner_.OverlayEffect(side, cell);
}

void TraceDisplay::DrawGrave(int side) {
  out_ << "grave " << side << '\n';
  inner_.DrawGrave(side);
}

void TraceDisplay::ProcessMessages() {
  out_ << "process\n";
  inner_.ProcessMessages();
}

void TraceDisplay::SetStatus(const std::string& text) {
  out_ << "status " << JsonString(text) << '\n';
  inner_.SetStatus(text);
}

void TraceDisplay::RefreshStats() {
  out_ << "refresh";
  for (const TFighter& f : game_.state().Fighters) {
    for (int i = 0; i < kStatCount; ++i) out_ << ' ' << f[i];
  }
  out_ << '\n';
  inner_.RefreshStats();
}

void TraceDisplay::SetValueLabel(int side, int row, const std::string& text) {
  out_ << "label " << side << ' ' << row << ' ' << JsonString(text) << '\n';
  inner_.SetValueLabel(side, row, text);
}

void TraceDisplay::SetStartCaption(const std::string& text) {
  out_ << "start-caption " << JsonString(text) << '\n';
  inner_.SetStartCaption(text);
}

void TraceDisplay::SetStartTag(int tag) {
  out_ << "start-tag " << tag << '\n';
  inner_.SetStartTag(tag);
}

void TraceDisplay::ClickStart() {
  out_ << "start-click\n";
  inner_.ClickStart();
}

void TraceDisplay::ShowDigitDialog() {
  inner_.ShowDigitDialog();
  out_ << "dialog";
  for (const auto& column : game_.state().Digits) {
    out_ << ' ';
    for (const int32_t digit : column) out_ << digit;
  }
  out_ << '\n';
}

void TraceDisplay::MessageBox(const std::string& text, const std::string& caption) {
  inner_.MessageBox(text, caption);
  out_ << "box " << JsonString(caption) << ' ' << JsonString(text) << '\n';
}

}  // namespace vald
