// The main window's keyboard: Tab between Start and Speed, Enter as Start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "UiTestSupport.h"

namespace vald::test {
namespace {

TEST(KeyboardTest, TabMovesBetweenStartAndSpeed) {
  Windows w;
  w.main.show();
  QWidget* start = w.Control<QWidget>("Start");
  QWidget* speed = w.Control<QWidget>("Speed");
  EXPECT_EQ(w.main.focusWidget(), start);  // first in the tab order
  const QWidget* expected[] = {speed, start, speed, start};
  for (const QWidget* next : expected) {
    QTest::keyClick(w.main.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(w.main.focusWidget(), next);
  }
  QTest::keyClick(w.main.windowHandle(), Qt::Key_Backtab);
  EXPECT_EQ(w.main.focusWidget(), speed);
}

class EnterPressesStartTest : public ::testing::TestWithParam<Qt::Key> {};

// Start is the default button: Enter presses it whether the focus is on the
// speed box or on the button itself.
TEST_P(EnterPressesStartTest, WithTheFocusOnSpeedOrOnStart) {
  Windows w;
  BoxAnswerer answerer;
  DialogPlayer player(w.data, PlayDigits({"0123456789", "9876543210"}));
  w.main.show();
  QPushButton* start = w.Control<QPushButton>("Start");

  w.Control<QLineEdit>("Speed")->setFocus();
  QTest::keyClick(w.main.windowHandle(), GetParam());
  EXPECT_EQ(player.showings(), 1);
  EXPECT_EQ(start->text(), "Stop");
  EXPECT_EQ(w.game().StartTag(), 1);
  EXPECT_EQ(w.Control<QLineEdit>("Speed")->text(), "250");

  start->setFocus();
  QTest::keyClick(w.main.windowHandle(), GetParam());
  EXPECT_EQ(start->text(), "Start");
  EXPECT_EQ(w.game().StartTag(), 0);
  EXPECT_EQ(player.showings(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterPressesStartTest, ::testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const auto& tested) { return std::string(tested.param == Qt::Key_Return ? "Return" : "Enter"); });

}  // namespace
}  // namespace vald::test
