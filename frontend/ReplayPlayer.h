// Plays a run's record again on a game of its own. The game makes its display
// calls as it made them in play: the clock reads the record's readings, the digit
// dialog is answered from the record without opening, and the player's input
// falls at the moment it fell. The front end shows the calls as in play and paces
// the ticks with its action timer; the viewer's own Start only pauses that timer.
#pragma once

#include <memory>

#include "core/Game.h"
#include "core/RunRecord.h"
#include "frontend/TraceDisplay.h"

namespace vald {

class ReplayPlayer {
 public:
  // shown: the front end's display; lines: where to record the calls, as the
  // trace writer does in play (none for no record). The game is given over to the
  // replay: its display and clock are the replay's from now on.
  ReplayPlayer(Game& game, RunRecord record, Display& shown, TraceLines* lines = nullptr);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Puts the game at the record's start and plays the input that fell there.
  void Begin();
  // The action timer fired while the rules had it on: one tick, then the input
  // that fell after it.
  void Tick();
  // Everything recorded has been played: the front end stops asking.
  bool Over() const;

 private:
  // Between the rules' calls: the replay is over once the timer is off or the record played through.
  void EndBetweenCalls();

  class Script;
  class Gate;
  class Answers;

  std::unique_ptr<Script> script_;
  std::unique_ptr<Answers> answers_;
  std::unique_ptr<TraceDisplay> trace_;
  std::unique_ptr<Gate> gate_;
};

}  // namespace vald
