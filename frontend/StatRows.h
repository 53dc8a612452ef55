// The stat rows that every front end shows: what each row holds, what its bar
// measures against and how wide the bar is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/RealArith.h"
#include "core/ValdType.h"
#include "text/Texts.h"

namespace vald {

inline constexpr int kStatRows = 10;  // Class to Exp
inline constexpr int kFirstBarRow = 2;  // HP; rows 0 and 1 have no bar
inline constexpr int kBarCount = kStatRows - kFirstBarRow;

inline constexpr int kBarPictureWidth = 150;

// What a row's bar measures against: HP, MP and Exp the fighter's own maxima,
// the attributes the most they may grow to.
inline int32_t BarMaximum(const TFighter& f, int row) {
  switch (row) {
    case kHP:
      return f.MaxHP;
    case kMP:
      return f.MaxMP;
    case kExp:
      return f.NextExp;
    default:
      return kMaxAttribute;
  }
}

// The value's share of the maximum, times the picture's 150 pixels: the quotient
// first, in extended precision, then the product, with the fraction dropped. Zero
// or less shows nothing; more than 150 shows the whole picture.
inline int32_t BarWidth(int32_t value, int32_t maximum) {
  return Trunc(static_cast<Real>(value) / maximum * kBarPictureWidth);
}

// What one side's stat rows show: each row's value text (the class by name, the
// others as numbers) and, for the rows with a bar, the bar's width, never below
// 0, and the maximum it measures against.
struct StatRowsShown {
  std::array<std::string, kStatRows> values;
  std::array<int32_t, kStatRows> barWidths{};
  std::array<int32_t, kStatRows> barMaxima{};
};

StatRowsShown ShownStatRows(const TFighter& f, const Texts& texts);

}  // namespace vald
