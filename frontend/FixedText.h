// Numbers as the reports and the front ends write them: a fixed number of
// decimals, the same on every platform for the same double.
#pragma once

#include <cstdio>
#include <string>

namespace vald {

inline std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A share from 0 to 1 as a percentage.
inline std::string Percent(double share, int decimals) { return Fixed(100 * share, decimals) + '%'; }

}  // namespace vald
