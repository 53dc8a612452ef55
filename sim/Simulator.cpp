#include "Simulator.h"

#include <memory>

#include "HeadlessDisplay.h"
#include "core/Game.h"
#include "frontend/ChosenClock.h"
#include "frontend/TraceDisplay.h"

namespace vald {

SimSummary RunSimulation(const SimOptions& options, std::ostream& out) {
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

}  // namespace vald
