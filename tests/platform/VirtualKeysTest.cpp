// The window system's keys as the virtual-key codes the game tells apart.
#include <gtest/gtest.h>

#include <Qt>

#include "ui/platform/VirtualKeys.h"

namespace vald {
namespace {

TEST(VirtualKeysTest, KeysTheRulesTellApart) {
  struct Case {
    int qtKey, code;
  };
  const Case cases[] = {
      {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},  {Qt::Key_Shift, 16}, {Qt::Key_F1, 112}, {Qt::Key_F12, 123},
      {Qt::Key_F13, 124},    {Qt::Key_A, 65},    {Qt::Key_Z, 90},     {Qt::Key_0, 48},   {Qt::Key_Up, 0},
      {Qt::Key_Return, 0},   {Qt::Key_Meta, 0},  {Qt::Key_AltGr, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKey(c.qtKey), c.code) << std::hex << c.qtKey;
}

}  // namespace
}  // namespace vald
