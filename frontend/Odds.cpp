/*
 * Plays a question's battles through ShareBattles, where each worker counts into its own tally,
 * and adds the tallies up once the workers are done.
 */
#include "frontend/Odds.h"

#include "frontend/BattleWorkers.h"

namespace vald {
namespace {

// A worker's share of the tally.
class TallyWorker {
 public:
  explicit TallyWorker(const OddsQuestion& question) : question_(&question) {}

  void Play(OddsArena& arena, uint64_t battle) {
    const BattleOutcome outcome = arena.Play(question_->sides, DrawForBattle(question_->seed, battle));
    ++tally.battles;
    // Indexed by side, 0 or 1: the arena's Play returns only once its display holds a winner other
    // than kNobody.
    ++tally.wins[outcome.winner];
    tally.actions += outcome.actions;
  }

  OddsTally tally;

 private:
  // Pointed to, not copied: the question must outlive the worker.
  const OddsQuestion* question_;
};

}  // namespace

std::optional<OddsTally> PlayOdds(const OddsQuestion& question, unsigned threads, OddsProgress* progress) {
  const auto workers =
      ShareBattles<TallyWorker>(question.battles, threads, progress, [&question] { return TallyWorker(question); });
  if (!workers) return std::nullopt;
  OddsTally sum;
  for (const TallyWorker& worker : *workers) {
    sum.battles += worker.tally.battles;
    sum.wins[0] += worker.tally.wins[0];
    sum.wins[1] += worker.tally.wins[1];
    sum.actions += worker.tally.actions;
  }
  return sum;
}

}  // namespace vald
