// What only tests may do to a game: set up the battle state and the generator a
// rule starts from, as no front end can, also of the game a session owns.
#pragma once

#include "core/Game.h"
#include "frontend/Session.h"

namespace vald {

struct GameTestAccess {
  static BattleState& State(Game& game) { return game.state_; }
  static Generator& Random(Game& game) { return game.generator_; }
};

struct SessionTestAccess {
  static Game& GameOf(Session& session) { return *session.game_; }
};

inline BattleState& StateOf(Game& game) { return GameTestAccess::State(game); }
inline Generator& GeneratorOf(Game& game) { return GameTestAccess::Random(game); }

}  // namespace vald
