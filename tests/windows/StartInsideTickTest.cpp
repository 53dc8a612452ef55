// Stop and Start clicked together inside one tick.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "BattleUnderWay.h"
#include "HookDisplay.h"

namespace vald::test {
namespace {

// Clicks Start twice from a zero-delay timer set during the third tick, so that the battle is
// stopped and started again before a fourth tick is counted. The battle must go on without a
// second dialog.
TEST(StartInsideTickTest, StopThenStartInsideOneTickKeepsTheBattleGoing) {
  Battle b;
  bool clicked = false;
  std::vector<int> tags;
  TickWatch watch(*b.timer(), [&](int tick) {
    if (tick == 3) {
      QTimer::singleShot(0, &b.w.main, [&] {
        QTest::mouseClick(b.start(), Qt::LeftButton);
        QTest::mouseClick(b.start(), Qt::LeftButton);
        clicked = true;
      });
    }
    return true;
  });
  HookDisplay hooks(b.w.main, [&](const std::string& call, HookDisplay::When when) {
    // Keeps the tag after each change made while the count is still three: 0 for the stop, then 1
    // for the start.
    if (call == "SetStartTag" && when == HookDisplay::When::After && watch.ticks() == 3) tags.push_back(b.w.main.StartTag());
  });
  b.w.game().SetDisplay(hooks);
  b.ClickStart();
  RunUntil([&] { return clicked; });
  EXPECT_EQ(tags, (std::vector<int>{0, 1}));
  EXPECT_EQ(b.start()->text(), "Stop");
  EXPECT_EQ(b.w.main.StartTag(), 1);
  EXPECT_TRUE(b.timer()->isActive());
  EXPECT_EQ(b.player.showings(), 1);
  RunTicks(watch, 8);
}

}  // namespace
}  // namespace vald::test
