#include "Game.h"

namespace vald {

Game::Game(Clock& clock, Language language) : generator_(clock), texts_(language) {}

}  // namespace vald
