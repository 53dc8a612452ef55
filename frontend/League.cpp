/*
 * Plays every battle of a league, or sets up a single one again from its number. LeagueBattleAt
 * works out sides and draw from the number alone, so workers can take battles in any order without
 * sharing a counter of pairs. PlayLeague builds the fighters first and then shares out the
 * numbers; LeagueBattleRecord takes the same path for one battle and needs the fighters
 * LeagueFighters gave.
 */
#include "frontend/League.h"

#include "frontend/BattleWorkers.h"
#include "frontend/FreshBuild.h"

namespace vald {
namespace {

std::array<FighterEntry, 2> Sides(const std::vector<FighterEntry>& fighters, const LeagueBattle& battle) {
  return {fighters[battle.entries[0]], fighters[battle.entries[1]]};
}

// Stores each battle's outcome at its number: the workers never write the same place.
class OutcomeWorker {
 public:
  OutcomeWorker(const LeagueQuestion& question, LeagueResult& result) : question_(&question), result_(&result) {}

  void Play(OddsArena& arena, uint64_t battle) {
    const LeagueBattle at = LeagueBattleAt(*question_, battle);
    result_->battles[battle] = arena.Play(Sides(result_->fighters, at), at.draw);
  }

 private:
  const LeagueQuestion* question_;
  LeagueResult* result_;
};

}  // namespace

uint64_t LeagueBattleCount(const LeagueQuestion& question) {
  const uint64_t n = question.entries.size();
  // Four entries with 10 meetings give 4 * 3 / 2 * 10 = 60 battles.
  return n * (n - 1) / 2 * question.meetings;
}

LeagueBattle LeagueBattleAt(const LeagueQuestion& question, uint64_t battle) {
  const size_t n = question.entries.size();
  // With 4 entries and 10 meetings, battle 47 is meeting 7 of pair 4. Entry 0 leads 3 pairs, so
  // the loop leaves pair 1 with first at 1, and second is 1 + 1 + 1 = 3. Meeting 7 is odd, so
  // entry 3 stands on side One.
  uint64_t pair = battle / question.meetings;
  const uint64_t meeting = battle % question.meetings;
  size_t first = 0;
  while (pair >= n - 1 - first) {
    pair -= n - 1 - first;
    ++first;
  }
  const size_t second = first + 1 + static_cast<size_t>(pair);
  LeagueBattle at;
  at.entries = meeting % 2 == 0 ? std::array<size_t, 2>{first, second} : std::array<size_t, 2>{second, first};
  at.draw = DrawForBattle(question.seed, battle);
  return at;
}

std::vector<FighterEntry> LeagueFighters(const LeagueQuestion& question) {
  std::vector<FighterEntry> fighters;
  for (size_t e = 0; e < question.entries.size(); ++e) {
    FighterEntry fighter = question.entries[e].fighter;
    if (!fighter.champion) {
      // The inverted seed keeps builds apart from battles: with the plain seed, entry 3 would be
      // built from the very draw battle 3 starts from.
      fighter.champion = BuildAsFreshGame(fighter.digits, DrawForBattle(~question.seed, e).clockReading);
    }
    fighters.push_back(fighter);
  }
  return fighters;
}

std::optional<LeagueResult> PlayLeague(const LeagueQuestion& question, unsigned threads, OddsProgress* progress) {
  LeagueResult result;
  result.fighters = LeagueFighters(question);
  const uint64_t count = LeagueBattleCount(question);
  // Sized before the workers start, since they write by index and the vector must not grow under
  // them.
  result.battles.resize(count);
  if (!ShareBattles<OutcomeWorker>(count, threads, progress, [&] { return OutcomeWorker(question, result); })) {
    return std::nullopt;
  }
  return result;
}

RunRecord LeagueBattleRecord(const LeagueQuestion& question, const std::vector<FighterEntry>& fighters,
                             uint64_t battle) {
  const LeagueBattle at = LeagueBattleAt(question, battle);
  const std::array<FighterEntry, 2> sides = Sides(fighters, at);
  OddsArena arena;
  // Played for the questions the arena holds afterwards, which become the record's end; the
  // outcome itself is not used.
  arena.Play(sides, at.draw);
  RunRecord record;
  record.start = BattleStart(sides, at.draw);
  record.inputs.push_back(RunInput{.kind = RunInputKind::Start});
  record.end = arena.Questions();
  return record;
}

}  // namespace vald
