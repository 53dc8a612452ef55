// One run of the game without a window, as one start of the program.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "SimOptions.h"

namespace vald {

struct SimSummary {
  int battles = 0;
  int actions = 0;
  int wins[2] = {0, 0};
  // With --codes: "replay CODE" and "champion CODE".
  std::vector<std::string> codeLines;
};

// Writes the log, the trace or nothing to out, as the options ask; the summary line is the caller's.
SimSummary RunSimulation(const SimOptions& options, std::ostream& out);

void WriteSummary(const SimSummary& summary, std::ostream& out);
// The output's last lines, after the summary.
void WriteCodeLines(const SimSummary& summary, std::ostream& out);

}  // namespace vald
