// One battle of the odds as the full game fights it: a fresh session whose first
// digit dialog is answered with the two sides, on a clock that reads the draw's
// reading at every build; with no side to build, the game's generator is where
// the draw puts it. For the tests of the odds and the benchmark beside them.
#pragma once

#include <string>

#include "GameTestAccess.h"
#include "frontend/OddsArena.h"
#include "frontend/Session.h"
#include "sim/HeadlessDisplay.h"

namespace vald::test {

inline BattleOutcome SessionBattle(const std::string& one, const std::string& two, const BattleDraw& draw) {
  SteppingClock clock(draw.clockReading, 0);
  Session session(clock, Language::English);
  HeadlessDisplay headless({one, two}, nullptr);
  session.Attach(headless, nullptr, nullptr);
  if (ReadFighterEntry(one).entry->champion && ReadFighterEntry(two).entry->champion) {
    GeneratorOf(SessionTestAccess::GameOf(session)).SetState(draw.generatorState);
  }
  session.StartClick();
  while (headless.BattlesEnded() < 1) session.ActionTimerTimer();
  return {headless.Wins(0) == 1 ? 0 : 1, static_cast<uint32_t>(headless.Actions())};
}

}  // namespace vald::test
