// The odds a front end shows, as questions for PlayOdds: the battle the digit
// dialog is about to start, and the battle being fought.
#pragma once

#include <cstdint>
#include <optional>

#include "frontend/DigitEntry.h"
#include "frontend/Odds.h"
#include "frontend/Session.h"

namespace vald {

// The simulator's defaults, so that the figures a player sees are the ones
// valdrim-sim --odds prints for the same two fighters.
inline constexpr uint64_t kShownOddsBattles = 10'000;
inline constexpr uint64_t kShownOddsSeed = 0;

// The dialog's columns as they stand (see DigitEntry::Column; the last winner
// as the session's game holds it); nothing while a column is not a fighter.
std::optional<OddsQuestion> DialogOdds(DigitEntry& entry, const Session& session);

// Both fighters as they stand, each as its champion's code would bring it;
// nothing until both are built.
std::optional<OddsQuestion> BattleOdds(const Session& session);

}  // namespace vald
