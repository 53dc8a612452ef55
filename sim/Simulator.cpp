/*
 * Runs a session of the game without a window and sums it up. RunSimulation attaches a
 * HeadlessDisplay, steps the session's action timer by hand in place of a real one, and reads the
 * counts from the display afterwards. WriteSummary and WriteCodeLines print the result separately,
 * so the caller decides what follows the log.
 */
#include "Simulator.h"

#include <memory>

#include "HeadlessDisplay.h"
#include "frontend/ChosenClock.h"
#include "frontend/ReplayCode.h"
#include "frontend/Session.h"

namespace vald {

SimSummary RunSimulation(const SimOptions& options, std::ostream& out) {
  ChosenClock clock(options.clock, options.clockStep);
  Session session(clock.clock(), options.language);
  HeadlessDisplay headless(options.digits, options.output == SimOutput::Log ? &out : nullptr);
  std::unique_ptr<TraceLines> lines;
  if (options.output == SimOutput::Trace) lines = LinesTo(out);
  session.Attach(headless, nullptr, nullptr, lines.get());

  SimSummary summary;
  if (options.replay) {
    session.PlayReplay(ReadReplayCode(*options.replay).record);
    while (session.Replay() != ReplayState::Ended) session.ActionTimerTimer();
    // A battle is counted by its fall, and a side's wins are the other side's falls, hence the
    // crossed indices: falls of 2 and 3 make 5 battles, 3 won by side 1 and 2 by side 2.
    summary.battles = headless.Falls(0) + headless.Falls(1);
    summary.wins[0] = headless.Falls(1);
    summary.wins[1] = headless.Falls(0);
  } else {
    session.StartClick();
    while (headless.TimerOn() && headless.BattlesEnded() < options.battles) session.ActionTimerTimer();
    summary.battles = headless.BattlesEnded();
    summary.wins[0] = headless.Wins(0);
    summary.wins[1] = headless.Wins(1);
    if (options.codes) {
      summary.codeLines.push_back("replay " + *session.Share(ShareWhat::Run).code);
      // The champion line is left out when the session has no winner's code to give.
      if (session.LastWinnerCode()) summary.codeLines.push_back("champion " + *session.LastWinnerCode());
    }
  }
  summary.actions = headless.Actions();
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
