// Test help: generator states that give chosen draws, and a game wired to a recording display.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <sstream>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "sim/HeadlessDisplay.h"
#include "frontend/TraceDisplay.h"
#include "../GameTestAccess.h"

namespace vald::test {

// A generator state from which Random(n) for each (n, want) in turn gives want; a want
// of kAny leaves that draw free. Searches the states whose first draw fits, so a few
// constraints are found quickly.
inline constexpr int32_t kAny = -1;
inline uint32_t StateForDraws(const std::vector<std::pair<int32_t, int32_t>>& draws) {
  constexpr uint32_t kMul = 134775813u;
  uint32_t inverse = kMul;  // Newton's iteration for the inverse modulo 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2u - kMul * inverse;

  const auto [n0, want0] = draws.front();
  const uint64_t first = want0 == kAny ? 0 : (uint64_t{static_cast<uint32_t>(want0)} << 32) / static_cast<uint32_t>(n0);
  for (uint64_t s1 = first;; ++s1) {
    uint32_t s = static_cast<uint32_t>(s1);
    const int32_t draw0 = static_cast<int32_t>((uint64_t{s} * static_cast<uint32_t>(n0)) >> 32);
    if (s1 > UINT32_MAX || (want0 != kAny && draw0 > want0)) {
      throw std::runtime_error("no generator state gives these draws");
    }
    if (want0 != kAny && draw0 != want0) continue;
    bool fits = true;
    for (size_t i = 1; i < draws.size() && fits; ++i) {
      s = s * kMul + 1u;
      const int32_t draw = static_cast<int32_t>((uint64_t{s} * static_cast<uint32_t>(draws[i].first)) >> 32);
      fits = draws[i].second == kAny || draw == draws[i].second;
    }
    if (fits) return (static_cast<uint32_t>(s1) - 1u) * inverse;
  }
}

// A clock that always reads the same value, which may lie outside a day so that a test can pick any seed.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(uint32_t value) : value_(value) {}
  uint32_t TimeOfDayMs() override { return value_; }
  void Set(uint32_t value) { value_ = value; }

 private:
  uint32_t value_;
};

// A game whose display calls are written, one a line, to trace().
struct RecordedGame {
  explicit RecordedGame(Language language = Language::English, std::vector<std::string> digits = {"0000000000",
                                                                                                  "0000000000"})
      : game(clock, language), headless(std::move(digits), nullptr), tracer(headless, out) {
    game.SetDisplay(tracer);
  }
  std::string trace() const { return out.str(); }
  TFighter& one() { return StateOf(game).Fighters[0]; }
  TFighter& two() { return StateOf(game).Fighters[1]; }
  void SetSides(int attacker) {
    StateOf(game).Attacker = static_cast<uint8_t>(attacker);
    StateOf(game).Defender = OtherSide[attacker];
  }

  FixedClock clock{0};
  Game game;
  HeadlessDisplay headless;
  std::ostringstream out;
  TraceDisplay tracer;
};

// A plain fighter with full HP and MP; tests change what they need.
inline TFighter MakeFighter(int32_t fighterClass, int32_t hp = 100, int32_t mp = 100) {
  TFighter f;
  f.Class = fighterClass;
  f.Level = 1;
  f.HP = f.MaxHP = hp;
  f.MP = f.MaxMP = mp;
  f.Might = f.Intellect = f.Armor = f.Speed = f.Luck = 10;
  f.NextExp = 60;
  return f;
}

}  // namespace vald::test
