// Watching many battles played on workers (the odds, a league) from the thread
// that asked for them: the battles played so far, for a progress bar, and a
// request to stop, which the workers see between battles.
#pragma once

#include <atomic>
#include <cstdint>

namespace vald {

class OddsProgress {
 public:
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
  uint64_t Done() const { return done_.load(std::memory_order_relaxed); }
  void Add(uint64_t battles) { done_.fetch_add(battles, std::memory_order_relaxed); }

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<uint64_t> done_{0};
};

}  // namespace vald
