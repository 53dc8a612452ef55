// A champion's fields in the order its code holds them (CodeFields.h), for the
// champion's own code and for the codes that carry champions.
#pragma once

#include <cstdint>

#include "core/ValdType.h"

namespace vald {

inline constexpr int kClassBits = 4;
inline constexpr int kVitalBits = 10;     // up to 1023, above the cap of 1000
inline constexpr int kAttributeBits = 8;  // up to 255, the cap
inline constexpr uint32_t kMostStat = 0x7FFFFFFF;

template <typename Io>
void ChampionFields(Io& io, Champion& c) {
  TFighter& f = c.fighter;
  io.Fixed(f.Class, kClassBits, 1u << kClassBits);
  io.Count(f.Level, kMostStat);
  for (int32_t* vital : {&f.HP, &f.MaxHP, &f.MP, &f.MaxMP}) io.Fixed(*vital, kVitalBits, 1u << kVitalBits);
  for (int n = kMight; n <= kLuck; ++n) io.Fixed(f[n], kAttributeBits, 1u << kAttributeBits);
  io.Count(f.Exp, kMostStat);
  io.Count(f.NextExp, kMostStat);
  io.Column(c.digits);
}

}  // namespace vald
