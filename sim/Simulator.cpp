#include "Simulator.h"

#include <memory>

#include "HeadlessDisplay.h"
#include "core/Game.h"
#include "frontend/ChampionCode.h"
#include "frontend/ChosenClock.h"
#include "frontend/ReplayCode.h"
#include "frontend/ReplayPlayer.h"
#include "frontend/TraceDisplay.h"

namespace vald {
namespace {

SimSummary PlayReplay(const SimOptions& options, std::ostream& out) {
  UtcClock unused;
  Game game(unused, options.language);
  HeadlessDisplay headless({}, options.output == SimOutput::Log ? &out : nullptr);
  std::unique_ptr<TraceLines> lines;
  if (options.output == SimOutput::Trace) lines = LinesTo(out);
  ReplayPlayer replay(game, ReadReplayCode(*options.replay).record, headless, lines.get());
  replay.Begin();
  while (!replay.Over()) replay.Tick();

  SimSummary summary;
  summary.battles = headless.Falls(0) + headless.Falls(1);
  summary.actions = headless.Actions();
  summary.wins[0] = headless.Falls(1);
  summary.wins[1] = headless.Falls(0);
  return summary;
}

std::vector<std::string> CodeLines(const Game& game) {
  std::vector<std::string> lines = {"replay " + ReplayCode(game.record().WholeRun())};
  const BattleState& s = game.state();
  if (s.Attacker != kNobody) {
    lines.push_back("champion " + ChampionCode({s.Fighters[s.Attacker], s.Digits[s.Attacker]}));
  }
  return lines;
}

}  // namespace

SimSummary RunSimulation(const SimOptions& options, std::ostream& out) {
  if (options.replay) return PlayReplay(options, out);
  ChosenClock clock(options.clock, options.clockStep);
  Game game(clock.clock(), options.language);
  HeadlessDisplay headless(options.digits, options.output == SimOutput::Log ? &out : nullptr);
  std::unique_ptr<TraceDisplay> trace;
  if (options.output == SimOutput::Trace) {
    trace = std::make_unique<TraceDisplay>(headless, out);
    game.SetDisplay(*trace);
  } else {
    game.SetDisplay(headless);
  }

  game.StartClick();
  while (headless.TimerOn() && headless.BattlesEnded() < options.battles) game.ActionTimerTimer();

  SimSummary summary;
  if (options.codes) summary.codeLines = CodeLines(game);
  summary.battles = headless.BattlesEnded();
  summary.actions = headless.Actions();
  summary.wins[0] = headless.Wins(0);
  summary.wins[1] = headless.Wins(1);
  return summary;
}

void WriteSummary(const SimSummary& summary, std::ostream& out) {
  out << "battles " << summary.battles << ", actions " << summary.actions << ", side 1 won " << summary.wins[0]
      << ", side 2 won " << summary.wins[1] << '\n';
}

void WriteCodeLines(const SimSummary& summary, std::ostream& out) {
  for (const std::string& line : summary.codeLines) out << line << '\n';
}

}  // namespace vald
