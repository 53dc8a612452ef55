#include "frontend/FreshBuild.h"

#include "core/Game.h"

namespace vald {

Champion BuildAsFreshGame(const FighterDigits& digits, uint32_t clockReading) {
  // A clock that never moves: every reading is the one given.
  SteppingClock clock(clockReading, 0);
  Game game(clock, Language::English);
  RunSnapshot ready;
  ready.state.Digits[0] = digits;
  game.Restore(ready);
  game.BuildFighter(0);
  return {game.state().Fighters[0], game.state().BornFrom[0]};
}

}  // namespace vald
