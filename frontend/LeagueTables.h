// What a league view shows of a played league, the same in every front end: the
// standings as rows of text, the head-to-head's cells, and which battle a row or
// a cell plays when the player asks to watch it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/LeagueStandings.h"

namespace vald {

// Rank, name, wins, losses, share, rating.
inline constexpr size_t kStandingColumns = 6;
using StandingRow = std::array<std::string, kStandingColumns>;

// From first place to last: the rank from 1, the entry's shown name, its wins and
// losses, its share of wins as a percentage with one decimal, its rating rounded.
std::vector<StandingRow> StandingRows(const LeagueQuestion& question, const LeagueStandings& standings);

// The times entry row beat entry column; empty where an entry meets itself.
std::string HeadToHeadCell(const LeagueStandings& standings, size_t row, size_t column);

// The league's first battle in which the entry fights.
uint64_t FirstBattleOf(const LeagueQuestion& question, size_t entry);
// The first battle between two different entries, given in either order.
uint64_t FirstBattleBetween(const LeagueQuestion& question, size_t one, size_t other);

}  // namespace vald
