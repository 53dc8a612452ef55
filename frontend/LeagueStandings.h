// A league's standings from its battles: each entry's wins and losses, its share
// of wins and a strength rating (BradleyTerry.h), in order, with the head-to-head
// table.
//
// Order: more wins first; among entries with as many wins, more wins in the
// battles among themselves; then the entry listed first. Where every pair meets
// equally often, the rating orders the entries as their wins do, so it could
// never part a tie and takes no part in the order.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/League.h"

namespace vald {

struct Standing {
  size_t entry = 0;
  uint32_t wins = 0;
  uint32_t losses = 0;
  double share = 0;   // wins over battles
  double rating = 0;  // BradleyTerryRatings
};

struct LeagueStandings {
  // From first place to last.
  std::vector<Standing> table;
  // headToHead[row][column]: the times entry row beat entry column, in entry order.
  std::vector<std::vector<uint32_t>> headToHead;
};

LeagueStandings Standings(const LeagueQuestion& question, const std::vector<BattleOutcome>& battles);

}  // namespace vald
