// Numbers as the simulator's reports write them: a fixed number of decimals, the
// same on every platform for the same double.
#pragma once

#include <cstdio>
#include <string>

namespace vald {

inline std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

inline std::string Percent(double share) { return Fixed(100 * share, 2) + '%'; }

}  // namespace vald
