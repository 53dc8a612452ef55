// One battle at a time by the rules' own turn cycle, on a game of its own that
// shows nothing: the two sides stand ready as a fresh game would have them after
// its first digit dialog, then the timer's ticks run until the rules ask for new
// digits. The odds play their battles here, away from any window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/RunRecord.h"
#include "frontend/FighterEntry.h"
#include "frontend/OddsDraws.h"

namespace vald {

struct BattleOutcome {
  int winner = kNobody;
  // The actions the battle took: one a tick.
  uint32_t actions = 0;

  bool operator==(const BattleOutcome&) const = default;
};

class OddsArena {
 public:
  OddsArena();
  ~OddsArena();
  OddsArena(const OddsArena&) = delete;
  OddsArena& operator=(const OddsArena&) = delete;

  // A side of digits is built from them, every build reading the draw's clock
  // reading; a champion stands as it is. With no side built, the battle starts
  // from the draw's generator state; else from where the last build left it.
  BattleOutcome Play(const std::array<FighterEntry, 2>& sides, const BattleDraw& draw);
  // The questions the rules asked in the last battle (a tick's ProcessMessages,
  // the boxes) before its digit dialog: where a replay of it ends.
  uint32_t Questions() const;

 private:
  class Arena;
  std::unique_ptr<Arena> arena_;
};

// The game as Play sets it up, before it builds any side: where both sides are
// champions, the state a replay of the battle starts from.
RunSnapshot BattleStart(const std::array<FighterEntry, 2>& sides, const BattleDraw& draw);

}  // namespace vald
