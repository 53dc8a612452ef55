// The hidden Ctrl and Alt keys, pressed as keys on the window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "UiTestSupport.h"

namespace vald::test {
namespace {

struct KeyCase {
  int fighterClass;
  Qt::Key key;
  Qt::KeyboardModifiers held;
  int hp, mp;  // side One's afterwards, from HP 50 of 200 and MP 30 of 90
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << "class " << c.fighterClass << ", key " << QKeySequence(c.key | c.held).toString().toStdString();
}

class RestoreKeysTest : public ::testing::TestWithParam<std::tuple<KeyCase, const char*>> {};

TEST_P(RestoreKeysTest, SideOneHpAndMp) {
  const auto& [c, focus] = GetParam();
  Windows w;
  w.main.show();
  TFighter& one = w.fighter(0);
  one.Class = c.fighterClass;
  one.HP = 50;
  one.MaxHP = 200;
  one.MP = 30;
  one.MaxMP = 90;
  TFighter& two = w.fighter(1);
  two = one;
  two.Class = c.fighterClass;
  const TFighter twoBefore = two;
  w.Control<QWidget>(focus)->setFocus();

  QTest::keyClick(w.main.windowHandle(), c.key, c.held);
  EXPECT_EQ(one.HP, c.hp);
  EXPECT_EQ(one.MP, c.mp);
  EXPECT_EQ(two, twoBefore);  // side Two has no such keys
}

// With the focus on Start, which uses none of these keys.
const KeyCase kKeyCases[] = {
    {0, Qt::Key_F1, Qt::ControlModifier, 200, 30},
    {0, Qt::Key_F2, Qt::ControlModifier, 1, 30},
    {0, Qt::Key_A, Qt::ControlModifier, 1, 30},
    {0, Qt::Key_Control, Qt::ControlModifier, 50, 30},
    {0, Qt::Key_Alt, Qt::AltModifier, 50, 30},
    {0, Qt::Key_F1, Qt::ControlModifier | Qt::AltModifier, 200, 90},
    {0, Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier, 1, 1},
    {0, Qt::Key_F1, Qt::AltModifier, 50, 90},
    {0, Qt::Key_F3, Qt::AltModifier, 50, 1},
    {0, Qt::Key_F1, Qt::NoModifier, 50, 30},
    {0, Qt::Key_F1, Qt::ShiftModifier, 50, 30},
    {5, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, 200, 30},
    {5, Qt::Key_F5, Qt::ControlModifier, 1, 30},
    {11, Qt::Key_F12, Qt::ControlModifier, 200, 30},
    {11, Qt::Key_F11, Qt::AltModifier, 50, 1},
    {11, Qt::Key_5, Qt::AltModifier, 50, 1},
};

// With the focus in the Speed box, which has a use for letters, digits and the
// editing keys: the window still sees them first.
const KeyCase kKeysTheSpeedBoxUses[] = {
    {0, Qt::Key_A, Qt::ControlModifier, 1, 30},  // select all
    {11, Qt::Key_5, Qt::AltModifier, 50, 1},
    {0, Qt::Key_F1, Qt::ControlModifier | Qt::AltModifier, 200, 90},
};

INSTANTIATE_TEST_SUITE_P(Keys, RestoreKeysTest,
                         ::testing::Combine(::testing::ValuesIn(kKeyCases), ::testing::Values("Start")));
INSTANTIATE_TEST_SUITE_P(KeysInTheSpeedBox, RestoreKeysTest,
                         ::testing::Combine(::testing::ValuesIn(kKeysTheSpeedBoxUses), ::testing::Values("Speed")));

// Where the keyboard map turns Ctrl+Alt+F1 into its console-switch key and the
// desktop lets it through, it still restores both, as Ctrl+Alt+F1 does.
TEST(RestoreKeysConsoleSwitchTest, CountsAsTheFKeyItCameFrom) {
  struct Case {
    quint32 keysym;
    int hp, mp;
  };
  const Case cases[] = {{0x1008FE01, 200, 90}, {0x1008FE02, 1, 1}};  // XF86Switch_VT_1, _2
  for (const Case& c : cases) {
    Windows w;
    w.main.show();
    TFighter& one = w.fighter(0);
    one.HP = 50;
    one.MaxHP = 200;
    one.MP = 30;
    one.MaxMP = 90;
    QKeyEvent press(QEvent::KeyPress, 0, Qt::ControlModifier | Qt::AltModifier, 0, c.keysym, 0);
    QCoreApplication::sendEvent(w.main.windowHandle(), &press);
    EXPECT_EQ(one.HP, c.hp) << std::hex << c.keysym;
    EXPECT_EQ(one.MP, c.mp) << std::hex << c.keysym;
  }
}

// The keys are seen before the control with the focus, which still gets them.
TEST(RestoreKeysPassOnTest, TheFocusedControlStillHandlesTheKey) {
  Windows w;
  w.main.show();
  w.fighter(0).HP = 50;
  w.fighter(0).MaxHP = 200;
  QLineEdit* speed = w.Control<QLineEdit>("Speed");
  speed->setFocus();
  QTest::keyClick(w.main.windowHandle(), Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(w.fighter(0).HP, 1);
  EXPECT_EQ(speed->text(), "251");
}

}  // namespace
}  // namespace vald::test
