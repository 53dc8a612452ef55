// Many battles shared among workers, each on an arena of its own: a worker takes
// the next few battle numbers from a counter until none are left. What a battle
// gives depends on its number alone, never on the worker that plays it, so a
// caller that adds up or stores by number gets the same answer on any number of
// workers. Used by the odds and the leagues.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "frontend/OddsArena.h"
#include "frontend/OddsProgress.h"

namespace vald {

// Battles a worker takes at a time: small enough that the workers finish
// together, large enough that they seldom meet at the counter.
inline constexpr uint64_t kBattlesATake = 64;

// The workers for count battles: one for each core when threads is 0; never
// more than there are takes. 1 where the build has no threads (the page's
// engine, the simulator under Node): the calling thread plays every battle.
inline unsigned WorkersFor(uint64_t count, unsigned threads) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  threads = 1;
#else
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
#endif
  return static_cast<unsigned>(
      std::max<uint64_t>(1, std::min<uint64_t>(threads, (count + kBattlesATake - 1) / kBattlesATake)));
}

// Plays battles 0 to count - 1: each worker makes a Worker with make(), then
// calls worker.Play(arena, battle) for every battle it takes. Gives the workers
// once every battle was played; nothing when cancelled before the last. With
// one worker, no thread is started.
template <typename Worker, typename Make>
std::optional<std::vector<Worker>> ShareBattles(uint64_t count, unsigned threads, OddsProgress* progress, Make make) {
  OddsProgress own;
  OddsProgress& watch = progress ? *progress : own;
  std::atomic<uint64_t> next{0};
  std::atomic<uint64_t> played{0};
  auto work = [&](Worker& worker) {
    OddsArena arena;
    uint64_t mine = 0;
    for (;;) {
      const uint64_t first = next.fetch_add(kBattlesATake, std::memory_order_relaxed);
      if (first >= count) break;
      const uint64_t end = std::min(count, first + kBattlesATake);
      for (uint64_t battle = first; battle < end && !watch.Cancelled(); ++battle) {
        worker.Play(arena, battle);
        ++mine;
      }
      if (watch.Cancelled()) break;
      watch.Add(end - first);
    }
    played.fetch_add(mine, std::memory_order_relaxed);
  };

  const unsigned workers = WorkersFor(count, threads);
  std::vector<Worker> done;
  done.reserve(workers);
  for (unsigned w = 0; w < workers; ++w) done.push_back(make());
  if (workers == 1) {
    work(done[0]);
  } else {
    std::vector<std::thread> threadsStarted;
    for (unsigned w = 0; w < workers; ++w) threadsStarted.emplace_back([&work, &worker = done[w]] { work(worker); });
    for (std::thread& thread : threadsStarted) thread.join();
  }
  if (played.load() != count) return std::nullopt;
  return done;
}

}  // namespace vald
