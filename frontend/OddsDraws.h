// The random inputs of the odds' battles, from a seed of their own: battle i
// takes the (i + 1)-th output of splitmix64 started at the seed, which can be
// reached directly, so that a battle's inputs do not depend on which worker
// plays it or in which order. Integer arithmetic only: the same on every
// platform.
#pragma once

#include <cstdint>

#include "core/Random.h"

namespace vald {

// What a battle of the odds starts from.
struct BattleDraw {
  // The clock reading of every build of the battle, 0 to 86399999, uniform over
  // the day: a fresh game builds both sides within one millisecond.
  uint32_t clockReading = 0;
  // The generator's state where no side is built, uniform over all 2^32.
  uint32_t generatorState = 0;

  bool operator==(const BattleDraw&) const = default;
};

inline constexpr uint64_t kSplitMixStep = 0x9E37'79B9'7F4A'7C15u;

constexpr uint64_t SplitMix64(uint64_t state) {
  uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9u;
  z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBu;
  return z ^ (z >> 31);
}

constexpr BattleDraw DrawForBattle(uint64_t seed, uint64_t battle) {
  const uint64_t x = SplitMix64(seed + (battle + 1) * kSplitMixStep);
  // floor(x * kMsPerDay / 2^64), in two halves that each fit in 64 bits.
  const uint64_t high = (x >> 32) * kMsPerDay;
  const uint64_t low = ((x & 0xFFFF'FFFFu) * kMsPerDay) >> 32;
  return {static_cast<uint32_t>((high + low) >> 32), static_cast<uint32_t>(x >> 32)};
}

}  // namespace vald
