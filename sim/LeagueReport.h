// valdrim-sim --league: reads a league's entries, and prints the league played:
// as text (the standings, then the head-to-head), as one JSON object or as
// comma-separated values; with --codes, every battle with its replay code.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "SimOptions.h"
#include "frontend/League.h"

namespace vald {

struct LeagueRead {
  std::optional<LeagueQuestion> question;
  std::string error;  // one line, when there is no question
};

// options.league is set: its entries from that file, or from in for "-"; the
// refusal in options.language.
LeagueRead ReadLeagueOf(const SimOptions& options, std::istream& in);

void WriteLeague(const SimOptions& options, const LeagueQuestion& question, const LeagueResult& result,
                 std::ostream& out);

}  // namespace vald
