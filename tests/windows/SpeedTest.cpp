// The speed control: arrows, keys and typing, and the timer's interval.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "UiTestSupport.h"
#include "ui/platform/UpDown.h"

namespace vald::test {
namespace {

// Works the speed control by its arrows, by keys and by typing, and checks that the box's text,
// the UpDown's position and the ActionTimer's interval agree as expected. Each table case starts
// from 250, may type a first value, and then does one act. A separate test changes the speed with
// the timer on and with it off.
enum class Act { UpArrow, DownArrow, UpKey, DownKey, Type };

struct SpeedCase {
  const char* name;
  const char* before;  // typed first, to set the value up
  Act act;
  const char* typed;
  const char* text;  // shown afterwards
  // Expected both as the timer's interval and as the UpDown's position, even where the text shows
  // something else.
  int interval;
};

void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }

QToolButton* Arrow(UpDown* upDown, Qt::ArrowType type) {
  for (QToolButton* button : upDown->findChildren<QToolButton*>()) {
    if (button->arrowType() == type) return button;
  }
  return nullptr;
}

// Selecting everything makes the first key replace the old text. The keys arrive one by one, so
// the control sees each beginning of the text as a value of its own.
void TypeOver(QLineEdit* edit, const char* text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

class SpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTest, IntervalAlwaysEqualsTheValue) {
  const SpeedCase& c = GetParam();
  Windows w;
  w.main.show();
  QLineEdit* speed = w.Control<QLineEdit>("Speed");
  UpDown* upDown = w.Control<UpDown>("SpeedUD");
  QTimer* timer = w.Control<QTimer>("ActionTimer");
  ASSERT_EQ(speed->text(), "250");
  ASSERT_EQ(timer->interval(), 250);
  // An empty string means that the case starts from the 250 checked above.
  if (*c.before) TypeOver(speed, c.before);
  // The Up and Down keys are sent to the window, which passes them to the control with the focus.
  speed->setFocus();

  switch (c.act) {
    case Act::UpArrow: QTest::mouseClick(Arrow(upDown, Qt::UpArrow), Qt::LeftButton); break;
    case Act::DownArrow: QTest::mouseClick(Arrow(upDown, Qt::DownArrow), Qt::LeftButton); break;
    case Act::UpKey: QTest::keyClick(w.main.windowHandle(), Qt::Key_Up); break;
    case Act::DownKey: QTest::keyClick(w.main.windowHandle(), Qt::Key_Down); break;
    case Act::Type: TypeOver(speed, c.typed); break;
  }
  EXPECT_EQ(speed->text(), c.text);
  EXPECT_EQ(timer->interval(), c.interval);
  EXPECT_EQ(upDown->Position(), c.interval);
}

// Typing 2000 passes through 2, 20 and 200, which are taken, and then 2000, which is refused, so
// 200 stays. The up arrow after it counts from that value and not from the text, giving 201.
const SpeedCase kSpeedCases[] = {
    {"UpArrow", "", Act::UpArrow, "", "251", 251},
    {"DownArrow", "", Act::DownArrow, "", "249", 249},
    {"UpKey", "", Act::UpKey, "", "251", 251},
    {"DownKey", "", Act::DownKey, "", "249", 249},
    {"DownArrowStopsAt1", "1", Act::DownArrow, "", "1", 1},
    {"DownKeyStopsAt1", "1", Act::DownKey, "", "1", 1},
    {"UpArrowStopsAt1000", "1000", Act::UpArrow, "", "1000", 1000},
    {"UpKeyStopsAt1000", "1000", Act::UpKey, "", "1000", 1000},
    {"Typed37", "", Act::Type, "37", "37", 37},
    {"Typed1", "", Act::Type, "1", "1", 1},
    // Text outside 1 to 1000 stays as typed; the value keeps its last good one.
    {"Typed0", "", Act::Type, "0", "0", 250},
    {"Typed2000", "", Act::Type, "2000", "2000", 200},
    {"TypedLetters", "", Act::Type, "fast", "fast", 250},
    {"TypedBlank", "", Act::Type, " ", " ", 250},
    {"UpArrowAfter2000", "2000", Act::UpArrow, "", "201", 201},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpeedTest, ::testing::ValuesIn(kSpeedCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(SpeedDuringTickTest, ANewSpeedWaitsForTheTimerToBeSwitchedOn) {
  Windows w;
  w.main.show();
  QTimer* timer = w.Control<QTimer>("ActionTimer");
  w.main.SetTimerOn(true);
  // With the timer on, the new interval holds at once and the timer keeps running.
  TypeOver(w.Control<QLineEdit>("Speed"), "40");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 40);
  // A tick holds the timer off; a change then applies when it is switched on.
  w.main.SetTimerOn(false);
  // Typing while the timer is off must not start it.
  TypeOver(w.Control<QLineEdit>("Speed"), "7");
  EXPECT_FALSE(timer->isActive());
  w.main.SetTimerOn(true);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 7);
}

}  // namespace
}  // namespace vald::test
