// The restore keys and the speed, used inside a tick.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWindow>

#include "BattleUnderWay.h"
#include "HookDisplay.h"

namespace vald::test {
namespace {

TEST(KeysInsideTickTest, RestoreKeysAndSpeedTakeEffectInsideTheTick) {
  Battle b;
  bool seen = false;
  TickWatch watch(*b.timer());
  HookDisplay hooks(b.w.main, [&](const std::string& call, HookDisplay::When when) {
    // The hook runs around every display call, so this keeps only the message processing while the
    // watch reads 3, and `seen` shuts it off once the After half has made its checks.
    if (call != "ProcessMessages" || watch.ticks() != 3 || seen) return;
    TFighter& one = b.w.fighter(0);
    if (when == HookDisplay::When::Before) {
      one.HP = 2;
      one.MP = 0;
      // Queued with zero delay rather than typed here, so the keys are handled by the event
      // processing that follows Before, and After can check their effect.
      QTimer::singleShot(0, &b.w.main, [&] {
        // The fighter's class picks the key: class 2 gives F3.
        const Qt::Key fill = static_cast<Qt::Key>(Qt::Key_F1 + b.w.fighter(0).Class);
        QTest::keyClick(b.w.main.windowHandle(), fill, Qt::ControlModifier | Qt::AltModifier);
        TypeSpeed(b.w, "3");
      });
    } else {
      // Handled within this processing, before the action.
      seen = true;
      EXPECT_EQ(one.HP, one.MaxHP);
      EXPECT_EQ(one.MP, one.MaxMP);
      EXPECT_EQ(b.timer()->interval(), 3);
      EXPECT_FALSE(b.timer()->isActive());
    }
  });
  b.w.game().SetDisplay(hooks);
  b.ClickStart();
  RunTicks(watch, 4);
  EXPECT_TRUE(seen);
  EXPECT_EQ(b.timer()->interval(), 3);
}

}  // namespace
}  // namespace vald::test
