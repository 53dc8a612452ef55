/*
 * Turns fighters into questions for PlayOdds, taking those of the session by way of their champion
 * codes.
 */
#include "frontend/OddsAsked.h"

namespace vald {
namespace {

std::optional<Champion> ChampionOf(const Session& session, int side) {
  const std::optional<std::string> code = session.ChampionCodeOf(side);
  if (!code) return std::nullopt;
  return ReadChampionCode(*code).champion;
}

OddsQuestion Shown(const FighterEntry& one, const FighterEntry& two) {
  return {{one, two}, kShownOddsBattles, kShownOddsSeed};
}

}  // namespace

std::optional<OddsQuestion> DialogOdds(DigitEntry& entry, const Session& session) {
  const int kept = entry.KeptSide();
  std::optional<Champion> keptFighter;
  // Only 0 and 1 name a side to look up; for other values keptFighter stays empty and both columns
  // are asked without one.
  if (kept == 0 || kept == 1) keptFighter = ChampionOf(session, kept);
  const std::optional<FighterEntry> one = entry.Column(0, keptFighter);
  const std::optional<FighterEntry> two = entry.Column(1, keptFighter);
  if (!one || !two) return std::nullopt;
  return Shown(*one, *two);
}

std::optional<OddsQuestion> BattleOdds(const Session& session) {
  const std::optional<Champion> one = ChampionOf(session, 0);
  const std::optional<Champion> two = ChampionOf(session, 1);
  // One side without a code, such as a fighter the rules cannot produce, leaves no odds at all.
  if (!one || !two) return std::nullopt;
  return Shown({one->digits, one}, {two->digits, two});
}

}  // namespace vald
