// The shared linear congruential generator and the clock that reseeds it.
#pragma once

#include <cstdint>

namespace vald {

inline constexpr uint32_t kMsPerDay = 86'400'000;

// Time of day in milliseconds since midnight, 0 to 86399999.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t TimeOfDayMs() = 0;
};

// The real clock: UTC time of day.
class UtcClock final : public Clock {
 public:
  uint32_t TimeOfDayMs() override;
};

// A clock that reads Start first, then Start + Step, Start + 2 Step, ... modulo a day.
class SteppingClock final : public Clock {
 public:
  SteppingClock(uint32_t start, uint32_t step) : next_(start % kMsPerDay), step_(step % kMsPerDay) {}
  uint32_t TimeOfDayMs() override;

 private:
  uint32_t next_;
  uint32_t step_;
};

class Generator {
 public:
  explicit Generator(Clock& clock) : clock_(&clock) {}

  // Uniform in 0 to n - 1 for n >= 1; Random(0) is 0.
  int32_t Random(int32_t n);
  // Reseeds from the time of day.
  void Randomize();

  uint32_t State() const { return state_; }
  void SetState(uint32_t state) { state_ = state; }
  void SetClock(Clock& clock) { clock_ = &clock; }

 private:
  uint32_t state_ = 0;
  Clock* clock_;
};

}  // namespace vald
