// Who would win: many battles of two fighters by the rules' own turn cycle
// (OddsArena.h), on every core, each battle from random inputs of its own
// (OddsDraws.h), so that the same fighters, count and seed give the same tally
// on every platform and however the battles are shared among the workers.
//
// Work over many battles lives beside the game, never on the thread that shows
// a battle: a front end calls PlayOdds from a worker of its own and watches it
// through an OddsProgress.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "frontend/FighterEntry.h"
#include "frontend/OddsProgress.h"

namespace vald {

struct OddsQuestion {
  std::array<FighterEntry, 2> sides;
  uint64_t battles = 10'000;
  uint64_t seed = 0;
};

// Integers only: what the battles came to.
struct OddsTally {
  uint64_t battles = 0;
  std::array<uint64_t, 2> wins{};
  uint64_t actions = 0;

  bool operator==(const OddsTally&) const = default;
};

// One worker for each core when threads is 0; with 1, the calling thread alone
// and no other is started. Nothing when cancelled before the last battle: a
// tally is of all the battles asked for or of none.
std::optional<OddsTally> PlayOdds(const OddsQuestion& question, unsigned threads = 0,
                                  OddsProgress* progress = nullptr);

}  // namespace vald
