#include "frontend/LeagueTables.h"

#include <algorithm>
#include <utility>

#include "frontend/FixedText.h"

namespace vald {

std::vector<StandingRow> StandingRows(const LeagueQuestion& question, const LeagueStandings& standings) {
  std::vector<StandingRow> rows;
  rows.reserve(standings.table.size());
  for (size_t place = 0; place < standings.table.size(); ++place) {
    const Standing& s = standings.table[place];
    rows.push_back({std::to_string(place + 1), ShownName(question.entries[s.entry]), std::to_string(s.wins),
                    std::to_string(s.losses), Percent(s.share, 1), Fixed(s.rating, 0)});
  }
  return rows;
}

std::string HeadToHeadCell(const LeagueStandings& standings, size_t row, size_t column) {
  return row == column ? std::string() : std::to_string(standings.headToHead[row][column]);
}

uint64_t FirstBattleBetween(const LeagueQuestion& question, size_t one, size_t other) {
  const auto [low, high] = std::minmax(one, other);
  const uint64_t n = question.entries.size();
  // The pairs before (low, high) in the league's order: every pair of a lower
  // first entry, then those of low with a lower second entry.
  uint64_t pairsBefore = 0;
  for (uint64_t first = 0; first < low; ++first) pairsBefore += n - 1 - first;
  pairsBefore += high - low - 1;
  return pairsBefore * question.meetings;
}

uint64_t FirstBattleOf(const LeagueQuestion& question, size_t entry) {
  // Entry 0's pairs come first; any other entry meets entry 0 before anyone else.
  return FirstBattleBetween(question, entry == 0 ? 1 : 0, entry);
}

}  // namespace vald
