/*
 * Steps the generator, scales its state to a range and reads the clocks that seed it.
 */
#include "Random.h"

#include <chrono>

namespace vald {

uint32_t UtcClock::TimeOfDayMs() {
  using namespace std::chrono;
  const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<uint32_t>(now % kMsPerDay);
}

uint32_t SteppingClock::TimeOfDayMs() {
  const uint32_t reading = next_;
  next_ = static_cast<uint32_t>((uint64_t{next_} + step_) % kMsPerDay);
  return reading;
}

int32_t Generator::Random(int32_t n) {
  state_ = state_ * 134775813u + 1u;
  // Keeps the high half of the 64-bit product: state 0x80000000 with n = 10 gives 5.
  return static_cast<int32_t>((uint64_t{state_} * static_cast<uint32_t>(n)) >> 32);
}

void Generator::Randomize() { state_ = clock_->TimeOfDayMs(); }

}  // namespace vald
