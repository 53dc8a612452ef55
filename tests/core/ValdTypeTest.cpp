/*
 * Checks that a fighter's named fields and its numeric index reach the same storage, and that
 * OtherSide swaps 0 and 1 but maps 2 to itself.
 */
#include <gtest/gtest.h>

#include "core/ValdType.h"

namespace vald {
namespace {

TEST(ValdType, FieldsByIndexAndByName) {
  TFighter f;
  for (int i = 0; i < kStatCount; ++i) f[i] = 100 + i;
  EXPECT_EQ(f.Class, 100);
  EXPECT_EQ(f.HP, 102);
  EXPECT_EQ(f.Luck, 108);
  EXPECT_EQ(f.NextExp, 112);
  f.Speed = -7;
  EXPECT_EQ(f[kSpeed], -7);
  EXPECT_EQ(OtherSide[0], 1);
  EXPECT_EQ(OtherSide[1], 0);
  EXPECT_EQ(OtherSide[2], 2);
}

}  // namespace
}  // namespace vald
