// Test help for sessions: the lines a trace writes, a shelf in memory, and a code
// replayed in a session of its own.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/Session.h"

namespace vald::test {

class Lines final : public TraceLines {
 public:
  void Line(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

class MemoryShelf final : public ChampionShelf {
 public:
  std::optional<std::string> Read() override { return text; }
  void Write(const std::string& written) override {
    text = written;
    ++writes;
  }
  std::string SetAside() override {
    aside = text;
    text.reset();
    return "aside";
  }
  int64_t NowMs() override { return ++now; }

  std::optional<std::string> text;
  std::optional<std::string> aside;
  int writes = 0;
  int64_t now = 0;
};

// The code played to its end in a session of its own: its display calls, traced.
inline std::vector<std::string> Replayed(const std::string& code) {
  UtcClock unused;
  Session session(unused, Language::English);
  ClosedDisplay nothing;
  Lines lines;
  session.Attach(nothing, nullptr, nullptr, &lines);
  EXPECT_TRUE(session.PlayReplay(code));
  for (int ticks = 0; session.Replay() != ReplayState::Ended; ++ticks) {
    if (ticks > 1'000'000) {
      ADD_FAILURE() << "the replay did not end";
      break;
    }
    session.ActionTimerTimer();
  }
  return lines.lines;
}

}  // namespace vald::test
