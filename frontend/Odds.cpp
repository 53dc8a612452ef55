#include "frontend/Odds.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "frontend/OddsArena.h"

namespace vald {
namespace {

// Battles a worker takes at a time: small enough that the workers finish
// together, large enough that they seldom meet at the counter.
constexpr uint64_t kBattlesATake = 64;

struct Shared {
  const OddsQuestion& question;
  OddsProgress& progress;
  std::atomic<uint64_t> next{0};
};

OddsTally Work(Shared& shared) {
  OddsArena arena;
  OddsTally tally;
  const OddsQuestion& q = shared.question;
  for (;;) {
    const uint64_t first = shared.next.fetch_add(kBattlesATake, std::memory_order_relaxed);
    if (first >= q.battles) return tally;
    const uint64_t end = std::min(q.battles, first + kBattlesATake);
    for (uint64_t battle = first; battle < end; ++battle) {
      if (shared.progress.Cancelled()) return tally;
      const BattleOutcome outcome = arena.Play(q.sides, DrawForBattle(q.seed, battle));
      ++tally.battles;
      ++tally.wins[outcome.winner];
      tally.actions += outcome.actions;
    }
    shared.progress.Add(end - first);
  }
}

void AddTo(OddsTally& sum, const OddsTally& part) {
  sum.battles += part.battles;
  sum.wins[0] += part.wins[0];
  sum.wins[1] += part.wins[1];
  sum.actions += part.actions;
}

}  // namespace

std::optional<OddsTally> PlayOdds(const OddsQuestion& question, unsigned threads, OddsProgress* progress) {
  OddsProgress own;
  Shared shared{question, progress ? *progress : own};
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // Built without threads (the page's engine, the simulator under Node): the
  // calling thread plays every battle.
  threads = 1;
#else
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
#endif
  threads = static_cast<unsigned>(std::min<uint64_t>(threads, (question.battles + kBattlesATake - 1) / kBattlesATake));

  OddsTally sum;
  if (threads <= 1) {
    sum = Work(shared);
  } else {
    std::vector<OddsTally> parts(threads);
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < threads; ++w) workers.emplace_back([&shared, &part = parts[w]] { part = Work(shared); });
    for (std::thread& worker : workers) worker.join();
    for (const OddsTally& part : parts) AddTo(sum, part);
  }
  if (sum.battles != question.battles) return std::nullopt;
  return sum;
}

}  // namespace vald
