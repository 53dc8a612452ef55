/*
 * Counts a league's battles into a head-to-head table and derives wins, losses, shares and ratings
 * from it. The outcomes must be in battle order, because each one's position tells through
 * LeagueBattleAt who fought. The table is sorted by wins first; PartTies then reorders each run of
 * equal wins, which only works once those rows stand together.
 */
#include "frontend/LeagueStandings.h"

#include <algorithm>

#include "frontend/BradleyTerry.h"

namespace vald {
namespace {

// Orders entries [first, last) of the table, which have as many wins, by their
// wins over each other, then by entry.
void PartTies(std::vector<Standing>::iterator first, std::vector<Standing>::iterator last,
              const std::vector<std::vector<uint32_t>>& headToHead) {
  // Indexed by entry, not by place in the table, so the sums stay valid while the sort moves the
  // rows.
  std::vector<uint32_t> among(headToHead.size(), 0);
  for (auto row = first; row != last; ++row) {
    for (auto column = first; column != last; ++column) among[row->entry] += headToHead[row->entry][column->entry];
  }
  std::sort(first, last, [&among](const Standing& a, const Standing& b) {
    // The entry number settles what is still equal, so no two rows tie and the order does not
    // depend on how std::sort treats equals.
    return among[a.entry] != among[b.entry] ? among[a.entry] > among[b.entry] : a.entry < b.entry;
  });
}

}  // namespace

LeagueStandings Standings(const LeagueQuestion& question, const std::vector<BattleOutcome>& battles) {
  const size_t n = question.entries.size();
  LeagueStandings standings;
  standings.headToHead.assign(n, std::vector<uint32_t>(n, 0));
  for (uint64_t battle = 0; battle < battles.size(); ++battle) {
    const LeagueBattle at = LeagueBattleAt(question, battle);
    const int winner = battles[battle].winner;
    // The winner is a side, not an entry: with entries {3, 1} and winner 1, entry 1 beat entry 3,
    // and row 1, column 3 goes up.
    ++standings.headToHead[at.entries[winner]][at.entries[OtherSide[winner]]];
  }
  const std::vector<double> ratings = BradleyTerryRatings(standings.headToHead);
  for (size_t e = 0; e < n; ++e) {
    Standing s;
    s.entry = e;
    for (size_t other = 0; other < n; ++other) {
      s.wins += standings.headToHead[e][other];
      s.losses += standings.headToHead[other][e];
    }
    // An entry without battles gets a share of 0 instead of a division by zero.
    s.share = s.wins + s.losses > 0 ? static_cast<double>(s.wins) / (s.wins + s.losses) : 0;
    s.rating = ratings[e];
    standings.table.push_back(s);
  }
  std::stable_sort(standings.table.begin(), standings.table.end(),
                   [](const Standing& a, const Standing& b) { return a.wins > b.wins; });
  // Wins of 5, 3, 3, 1 make three runs: the first row, the two with 3, and the last. Each run ends
  // at the first row with other wins, or at the table's end.
  for (auto first = standings.table.begin(); first != standings.table.end();) {
    auto last = std::find_if(first, standings.table.end(), [&](const Standing& s) { return s.wins != first->wins; });
    PartTies(first, last, standings.headToHead);
    first = last;
  }
  return standings;
}

}  // namespace vald
