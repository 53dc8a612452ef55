// Stop and Start again between ticks.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "BattleUnderWay.h"

namespace vald::test {
namespace {

// Stops a battle with the Start button after three ticks, lets events run to see that nothing
// moves, and starts it again. An unchanged count of dialog showings and unchanged fighters show
// that the same battle goes on.
TEST(PauseTest, StopAndStartAgainNeitherShowsTheDialogNorRebuilds) {
  Battle b;
  TickWatch watch(*b.timer());
  b.ClickStart();
  ASSERT_EQ(b.player.showings(), 1);
  EXPECT_EQ(b.start()->text(), "Stop");
  RunTicks(watch, 3);

  b.ClickStart();
  EXPECT_EQ(b.start()->text(), "Start");
  EXPECT_EQ(b.w.main.StartTag(), 0);
  EXPECT_FALSE(b.timer()->isActive());
  const int ticks = watch.ticks();
  // Copies, since fighter() gives a reference that would follow any change.
  const TFighter one = b.w.fighter(0), two = b.w.fighter(1);
  const QString status = b.w.Control<QLabel>("Status")->text();
  Settle();
  EXPECT_EQ(watch.ticks(), ticks);
  EXPECT_EQ(b.w.Control<QLabel>("Status")->text(), status);

  b.ClickStart();
  EXPECT_EQ(b.start()->text(), "Stop");
  EXPECT_EQ(b.w.main.StartTag(), 1);
  EXPECT_TRUE(b.timer()->isActive());
  EXPECT_EQ(b.player.showings(), 1);
  EXPECT_EQ(b.w.fighter(0), one);
  EXPECT_EQ(b.w.fighter(1), two);
  RunTicks(watch, ticks + 2);
}

}  // namespace
}  // namespace vald::test
