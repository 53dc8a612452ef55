// valdrim-sim: the real battle rules, headless, from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "LeagueReport.h"
#include "OddsReport.h"
#include "SimOptions.h"
#include "Simulator.h"

// Parses the arguments, then runs a league, the odds or plain battles, in that order. The exit
// status is 0 when done, 2 for a refused command line and 1 for a league that can't be read.
// Errors go to standard error, apart from the results.
int main(int argc, char** argv) {
  // Has to come before any input or output on the standard streams to take effect reliably.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const vald::ParsedArgs parsed = vald::ParseSimArgs(args);
  if (parsed.help) {
    std::cout << vald::kSimUsage;
    return 0;
  }
  if (parsed.version) {
    std::cout << "valdrim-sim " VALDRIM_VERSION "\n";
    return 0;
  }
  if (!parsed.options) {
    std::cerr << "valdrim-sim: " << parsed.error << '\n';
    return 2;
  }
  if (parsed.options->league) {
    const vald::LeagueRead read = vald::ReadLeagueOf(*parsed.options, std::cin);
    if (!read.question) {
      std::cerr << "valdrim-sim: " << read.error << '\n';
      return 1;
    }
    // Never cancelled: every battle comes back.
    vald::WriteLeague(*parsed.options, *read.question, *vald::PlayLeague(*read.question), std::cout);
    return 0;
  }
  if (parsed.options->odds) {
    vald::WriteOdds(*parsed.options, vald::PlayOddsOf(*parsed.options), std::cout);
    return 0;
  }
  const vald::SimSummary summary = vald::RunSimulation(*parsed.options, std::cout);
  // A trace ends without the summary line, while --quiet leaves that line in. The code lines are
  // empty unless --codes was given.
  if (parsed.options->output != vald::SimOutput::Trace) vald::WriteSummary(summary, std::cout);
  vald::WriteCodeLines(summary, std::cout);
  return 0;
}
