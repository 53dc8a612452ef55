/*
 * Wires the generator to the clock through the recorder, so that reseeds are recorded, and puts
 * back snapshots.
 */
#include "Game.h"

namespace vald {

Game::Game(Clock& clock, Language language) : recorder_(clock), generator_(recorder_), texts_(language) {}

int32_t Game::RollDigit() {
  recorder_.NoteRoll();
  return generator_.Random(10);
}

void Game::Restore(const RunSnapshot& snapshot) {
  state_ = snapshot.state;
  generator_.SetState(snapshot.generatorState);
  startTag_ = 0;
  inTick_ = false;
}

}  // namespace vald
