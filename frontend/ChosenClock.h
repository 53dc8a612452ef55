// The clock that reseeds the game's generator, as a front end chooses it: the real
// UTC time of day, or a scripted one (a first reading, then a fixed step) that
// makes a whole run repeatable. valdrim-sim --clock and the page's ?clock= ask
// for the scripted one.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Random.h"

namespace vald {

class ChosenClock {
 public:
  // No first reading: the real clock.
  ChosenClock(std::optional<uint32_t> firstReading, uint32_t step)
      : scripted_(firstReading.value_or(0), step), isScripted_(firstReading.has_value()) {}

  Clock& clock() { return isScripted_ ? static_cast<Clock&>(scripted_) : utc_; }

 private:
  UtcClock utc_;
  SteppingClock scripted_;
  bool isScripted_;
};

}  // namespace vald
