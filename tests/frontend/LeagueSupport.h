// Test help for leagues: two champions of the rules, and a league from typed entries.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frontend/League.h"

namespace vald::test {

// A Knight of level 3, and a Paladin of level 24.
inline constexpr char kKnight[] = "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE";
inline constexpr char kPaladin[] = "C19G2-HMHM1-4QJJ9-8DS32-NEFH2-313MD-E70Y3-2E";

inline LeagueQuestion Question(const std::string& text, uint32_t meetings, uint64_t seed) {
  const ReadLeague read = ReadLeagueEntries(text, Language::English);
  EXPECT_EQ(read.refusal, "");
  return {read.entries, meetings, seed};
}

}  // namespace vald::test
