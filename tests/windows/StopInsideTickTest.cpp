// A click on Stop handled inside a tick, before or during the action.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "BattleUnderWay.h"
#include "HookDisplay.h"

namespace vald::test {
namespace {

enum class Moment { BeforeTheAction, DuringTheAction };

void PrintTo(Moment m, std::ostream* out) { *out << (m == Moment::BeforeTheAction ? "before" : "during"); }

class StopInsideTickTest : public ::testing::TestWithParam<Moment> {};

// The click is handled inside the tick; the tick finishes its action and the
// battle stays paused.
TEST_P(StopInsideTickTest, StopClickedInsideATickPausesTheBattle) {
  const Moment moment = GetParam();
  Battle b;
  int processings = 0;
  bool clicked = false;
  bool statusAfterClick = false;
  TickWatch watch(*b.timer(), [&](int) {
    processings = 0;
    return true;
  });
  HookDisplay hooks(b.w.main, [&](const std::string& call, HookDisplay::When when) {
    if (call == "SetStatus" && clicked) statusAfterClick = true;
    if (call != "ProcessMessages" || when != HookDisplay::When::Before || watch.ticks() != 4) return;
    // The first processing is before the action, the second ends it.
    if (++processings == (moment == Moment::BeforeTheAction ? 1 : 2)) {
      QTimer::singleShot(0, &b.w.main, [&] {
        QTest::mouseClick(b.start(), Qt::LeftButton);
        clicked = true;
      });
    }
  });
  b.w.game().SetDisplay(hooks);
  b.ClickStart();
  RunUntil([&] { return clicked; });

  EXPECT_EQ(watch.ticks(), 4);
  EXPECT_EQ(b.start()->text(), "Start");
  EXPECT_EQ(b.w.main.StartTag(), 0);
  EXPECT_FALSE(b.timer()->isActive());
  EXPECT_EQ(statusAfterClick, moment == Moment::BeforeTheAction);
  Settle();
  EXPECT_EQ(watch.ticks(), 4);

  // Start again: the same battle goes on, with no dialog.
  const int showings = b.player.showings();
  b.ClickStart();
  EXPECT_EQ(b.player.showings(), showings);
  EXPECT_TRUE(b.timer()->isActive());
  RunTicks(watch, 6);
}

INSTANTIATE_TEST_SUITE_P(Moments, StopInsideTickTest, ::testing::Values(Moment::BeforeTheAction, Moment::DuringTheAction),
                         [](const auto& tested) {
                           return std::string(tested.param == Moment::BeforeTheAction ? "BeforeTheAction"
                                                                                      : "DuringTheAction");
                         });

}  // namespace
}  // namespace vald::test
