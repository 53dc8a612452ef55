// A league: every pair of entries meets the same number of times, sides
// alternating, each battle by the rules' own turn cycle (OddsArena.h), on every
// core. An entry of digits is built once, at the league's start, as a fresh
// game builds it; from then on every entry stands as a champion does, and each
// battle starts from a generator state drawn for it. Battle numbers, draws and
// builds follow from the entries and the seed alone, so that the same league
// comes out byte for byte on every platform and on any number of workers.
//
// The battles: pair (i, j), i < j, in the order (0, 1), (0, 2), ..., (1, 2), ...;
// each pair's meetings one after the other. Meeting m of a pair puts entry i on
// side One when m is even, entry j when it is odd. Battle b starts from the
// generator state of DrawForBattle(seed, b); entry e is built at the clock
// reading of DrawForBattle(~seed, e) (OddsDraws.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/RunRecord.h"
#include "frontend/LeagueEntries.h"
#include "frontend/OddsArena.h"
#include "frontend/OddsProgress.h"

namespace vald {

inline constexpr uint32_t kDefaultMeetings = 10;
inline constexpr uint32_t kMostMeetings = 1000;

struct LeagueQuestion {
  std::vector<LeagueEntry> entries;      // kFewestLeagueEntries to kMostLeagueEntries
  uint32_t meetings = kDefaultMeetings;  // 1 to kMostMeetings
  uint64_t seed = 0;

  bool operator==(const LeagueQuestion&) const = default;
};

uint64_t LeagueBattleCount(const LeagueQuestion& question);

struct LeagueBattle {
  // The entries on sides One and Two.
  std::array<size_t, 2> entries{};
  BattleDraw draw;
};
// battle: below LeagueBattleCount.
LeagueBattle LeagueBattleAt(const LeagueQuestion& question, uint64_t battle);

// Every entry as it stands for every battle: a champion.
std::vector<FighterEntry> LeagueFighters(const LeagueQuestion& question);

struct LeagueResult {
  std::vector<FighterEntry> fighters;  // LeagueFighters
  // Every battle's outcome, by number: the winner is a side (0 One, 1 Two).
  std::vector<BattleOutcome> battles;

  bool operator==(const LeagueResult&) const = default;
};

// One worker for each core when threads is 0; with 1, the calling thread alone.
// Nothing when cancelled before the last battle: a league is all its battles or none.
std::optional<LeagueResult> PlayLeague(const LeagueQuestion& question, unsigned threads = 0,
                                       OddsProgress* progress = nullptr);

// The battle as a run the session replays (Session::PlayReplay): from its
// fighters standing ready, one press of Start, up to its digit dialog.
RunRecord LeagueBattleRecord(const LeagueQuestion& question, const std::vector<FighterEntry>& fighters,
                             uint64_t battle);

}  // namespace vald
