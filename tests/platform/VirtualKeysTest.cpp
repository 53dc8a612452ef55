// The window system's keys as the virtual-key codes the game tells apart.
#include <gtest/gtest.h>

#include <QKeyEvent>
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

// Ctrl+Alt+F1 to F12 may arrive as the keyboard map's console-switch keys
// (XF86Switch_VT_1 to 12), which Qt knows no key for: each counts as its F key.
TEST(VirtualKeysTest, KeyPressesCountConsoleSwitchKeysAsTheirFKeys) {
  struct Case {
    int qtKey;
    quint32 keysym;
    int code;
  };
  const Case cases[] = {
      {0, 0x1008FE01, 112},                 // XF86Switch_VT_1: F1
      {0, 0x1008FE0C, 123},                 // XF86Switch_VT_12: F12
      {0, 0x1008FE00, 0},                   // just below the console-switch keys
      {0, 0x1008FE0D, 0},                   // XF86Ungrab, just above them
      {Qt::Key_F5, 0xFFC2, 116},            // a plain F5
      {Qt::Key_A, 0x61, 65},                // a letter
      {Qt::Key_Control, 0xFFE3, 17},        // Ctrl itself
      {Qt::Key_unknown, 0x1008FE05, 116},   // XF86Switch_VT_5: F5, whatever key Qt gives it
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, Qt::ControlModifier | Qt::AltModifier, 0, c.keysym, 0);
    EXPECT_EQ(VirtualKey(event), c.code) << std::hex << c.keysym;
  }
}

}  // namespace
}  // namespace vald
