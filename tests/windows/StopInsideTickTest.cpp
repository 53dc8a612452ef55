// What a user can do inside a tick, while the window processes its messages:
// press Start, press the restore keys, change the speed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "HookDisplay.h"
#include "UiTestSupport.h"

namespace vald::test {
namespace {

const std::vector<std::string> kDigits = {"0123456789", "9876543210", "5555555555", "1234512345"};

// A battle under way at speed 1, with its player and boxes answered.
struct Battle {
  Battle() : player(w.data, PlayDigits(kDigits)) {
    w.main.show();
    TypeSpeed(w, "1");
  }
  // Builds the fighters through the dialog; then gives them so many hit points
  // that the battle outlasts the test.
  void ClickStart() {
    QTest::mouseClick(start(), Qt::LeftButton);
    for (TFighter& f : w.game().state().Fighters) f.HP = f.MaxHP = 1'000'000;
  }
  QPushButton* start() { return w.Control<QPushButton>("Start"); }
  QTimer* timer() { return w.Control<QTimer>("ActionTimer"); }

  Windows w;
  BoxAnswerer answerer;
  DialogPlayer player;
};

// Runs the loop until the watched timer has passed `count` ticks to the window;
// the condition is looked at only between events, so the last tick has returned.
void RunTicks(TickWatch& watch, int count) { RunUntil([&] { return watch.ticks() >= count; }); }

// The loop has nothing left to do: every pending event handled.
void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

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

TEST(KeysInsideTickTest, RestoreKeysAndSpeedTakeEffectInsideTheTick) {
  Battle b;
  bool seen = false;
  TickWatch watch(*b.timer());
  HookDisplay hooks(b.w.main, [&](const std::string& call, HookDisplay::When when) {
    if (call != "ProcessMessages" || watch.ticks() != 3 || seen) return;
    TFighter& one = b.w.fighter(0);
    if (when == HookDisplay::When::Before) {
      one.HP = 2;
      one.MP = 0;
      QTimer::singleShot(0, &b.w.main, [&] {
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
