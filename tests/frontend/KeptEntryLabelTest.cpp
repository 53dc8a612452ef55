// A kept champion's name in the bring-back lists: its level and its class in the
// game's language, the time left for the front end to write.
#include <gtest/gtest.h>

#include "core/Random.h"
#include "frontend/KeptEntryLabel.h"

namespace vald {
namespace {

TEST(KeptEntryLabel, LevelAndClassInEachLanguage) {
  SteppingClock clock(1000, 0);
  TFighter champion{};
  champion.Level = 12;
  champion.Class = 2;
  EXPECT_EQ(KeptEntryLabel(Game(clock, Language::English), champion), "Level 12 Rose Knight, won %3");
  EXPECT_EQ(KeptEntryLabel(Game(clock, Language::Chinese), champion), "等級 12 玫瑰騎士，%3 獲勝");
}

}  // namespace
}  // namespace vald
