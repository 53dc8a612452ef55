// Stop and Start clicked back to back inside the tick that ends a battle: the
// battle's end goes exactly as without the clicks.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "HookDisplay.h"
#include "UiTestSupport.h"

namespace vald::test {
namespace {

// The tick that ends the battle; the defender falls in it whatever the action.
constexpr int kFatalTick = 3;

enum class Moment { None, BeforeTheAction, EndOfTheAction, AtTheGrave };

const char* Name(Moment m) {
  switch (m) {
    case Moment::None: return "None";
    case Moment::BeforeTheAction: return "BeforeTheAction";
    case Moment::EndOfTheAction: return "EndOfTheAction";
    case Moment::AtTheGrave: return "AtTheGrave";
  }
  return "";
}

void PrintTo(Moment m, std::ostream* out) { *out << Name(m); }

// What the fatal tick showed, in order, and what it left.
struct Outcome {
  std::vector<std::string> shown;  // "grave", each box's caption and text, "dialog"
  int ticksAtDialog = 0;
  TFighter fighters[2];
  QString startCaption;
  bool timerOn = false;
};

Outcome EndABattle(Moment clicks) {
  Windows w;
  Outcome outcome;
  BoxAnswerer answerer(QMessageBox::Ok, [&](QMessageBox& box) {
    outcome.shown.push_back(box.windowTitle().toStdString() + ": " + box.text().toStdString());
  });
  DialogPlayer player(w.data, PlayDigits({"0123456789", "9876543210", "5555555555"}));
  QPushButton* start = w.Control<QPushButton>("Start");
  QTimer* timer = w.Control<QTimer>("ActionTimer");
  TickWatch watch(*timer);

  int processings = 0;
  bool fatalTickDone = false;
  HookDisplay hooks(w.main, [&](const std::string& call, HookDisplay::When when) {
    if (watch.ticks() != kFatalTick || fatalTickDone) return;
    if (when == HookDisplay::When::Before && call == "DrawGrave") outcome.shown.push_back("grave");
    if (when == HookDisplay::When::Before && call == "ShowDigitDialog") {
      outcome.shown.push_back("dialog");
      outcome.ticksAtDialog = watch.ticks();
    }
    if (call != "ProcessMessages") return;
    if (when == HookDisplay::When::After) {
      if (++processings != 1) return;
      // The defender falls whatever the action: a cure heals only the attacker.
      w.fighter(w.game().state().Defender).HP = 0;
      // Long enough for a timer switched on by the clicks to fall due.
      QTest::qSleep(5);
      return;
    }
    const int at = clicks == Moment::BeforeTheAction ? 1 : clicks == Moment::EndOfTheAction ? 2 : 3;
    if (clicks != Moment::None && processings + 1 == at) {
      QTimer::singleShot(0, &w.main, [start] {
        QTest::mouseClick(start, Qt::LeftButton);
        QTest::mouseClick(start, Qt::LeftButton);
      });
    }
  });
  w.game().SetDisplay(hooks);
  w.main.show();
  TypeSpeed(w, "1");
  QTest::mouseClick(start, Qt::LeftButton);
  // Every win levels up.
  for (TFighter& f : w.game().state().Fighters) f.NextExp = 1;

  RunUntil([&] { return player.showings() >= 2; });
  // The tick has returned once the loop looks again.
  fatalTickDone = true;
  QCoreApplication::processEvents();
  outcome.fighters[0] = w.fighter(0);
  outcome.fighters[1] = w.fighter(1);
  outcome.startCaption = start->text();
  outcome.timerOn = timer->isActive();
  w.game().SetDisplay(w.main);
  return outcome;
}

class BattleEndClicksTest : public ::testing::TestWithParam<Moment> {};

TEST(BattleEndClicksTest, WithoutClicksTheGraveTheResultTheLevelUpThenTheDialog) {
  const Outcome quiet = EndABattle(Moment::None);
  ASSERT_EQ(quiet.shown.size(), 4u);
  EXPECT_EQ(quiet.shown[0], "grave");
  EXPECT_EQ(quiet.shown[1].rfind("Fight Result: Winer Is -= ", 0), 0u) << quiet.shown[1];
  EXPECT_EQ(quiet.shown[2].rfind("Level UP: -= ", 0), 0u) << quiet.shown[2];
  EXPECT_EQ(quiet.shown[3], "dialog");
  EXPECT_EQ(quiet.ticksAtDialog, kFatalTick);
  EXPECT_EQ(quiet.startCaption, "Stop");
}

TEST_P(BattleEndClicksTest, StopAndStartKeepTheResultTheExperienceAndTheOrder) {
  const Outcome quiet = EndABattle(Moment::None);
  const Outcome clicked = EndABattle(GetParam());
  EXPECT_EQ(clicked.shown, quiet.shown);
  EXPECT_EQ(clicked.ticksAtDialog, kFatalTick);  // no tick ran inside the fatal one
  // The winner's experience and level-up, the loser rebuilt once.
  EXPECT_EQ(clicked.fighters[0], quiet.fighters[0]);
  EXPECT_EQ(clicked.fighters[1], quiet.fighters[1]);
  EXPECT_EQ(clicked.startCaption, "Stop");
  EXPECT_TRUE(clicked.timerOn);
}

INSTANTIATE_TEST_SUITE_P(Moments, BattleEndClicksTest,
                         ::testing::Values(Moment::BeforeTheAction, Moment::EndOfTheAction, Moment::AtTheGrave),
                         [](const auto& tested) { return std::string(Name(tested.param)); });

}  // namespace
}  // namespace vald::test
