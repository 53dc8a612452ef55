// A fighter built from ten digits as a fresh game builds it: the build reseeds
// the rules' generator from the clock, so the fighter follows from the digits
// and the clock's reading alone.
#pragma once

#include <cstdint>

#include "core/ValdType.h"

namespace vald {

// clockReading: a time of day in ms, 0 to 86399999.
Champion BuildAsFreshGame(const FighterDigits& digits, uint32_t clockReading);

}  // namespace vald
