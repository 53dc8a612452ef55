// What a click on Start or a restore key does at each moment of a tick: between
// ticks, before the action, during it, and at the grave of the tick that ends a
// battle. The tick processes messages at those moments, so the user's input runs
// inside it.
//
// TurnCycleTest plays the same clicks on the headless display. Here they go through
// the real window, which alone can show: a QTimer that runs while the tick keeps it
// off (a speed change or a click that starts it, a Stop that leaves it running),
// the button's click delivered inside the window's message processing, and the
// digit dialog's modal loop inside the tick.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "UiTestSupport.h"

namespace vald::test {
namespace {

// The tick in which the user acts.
constexpr int kActTick = 3;

enum class Act { Stop, StopAndStart, RestoreKeys };

struct TickCase {
  const char* name;
  Moment moment;
  Act act;
  bool endsTheBattle;  // the defender falls in the tick, after its first message processing
  // Expected:
  bool statusAfterAct;  // the tick's action was still to come when the act ran
  std::vector<int> tags;  // the Start tags set from the act to the end of its tick
  bool runsOn;  // the battle goes on; else it is paused, the same fighters waiting
};

void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

// What the tick of the act showed and left.
struct Outcome {
  std::vector<std::string> shown;  // "grave", each box's caption and text, "dialog"
  int ticksAtDialog = 0;
  bool timerOnAfterAct = true;
  bool statusAfterAct = false;
  std::vector<int> tags;
  TFighter fighters[2];
  int ticks = 0;
  int showings = 0;
  QString startCaption;
};

const std::vector<std::string> kDigits = {"0123456789", "9876543210", "5555555555", "1234512345"};

// A battle under way in the real windows at speed 1, with its player and boxes
// answered; the fighters have so many hit points that only the act's tick can
// end the battle.
class Battle {
  const TickCase* act_;

 public:
  explicit Battle(const TickCase* act)
      : act_(act),
        player(w.data,
               [this, play = PlayDigits(kDigits)](DigitDialog& dialog, int showing) {
                 if (InActTick()) {
                   outcome.shown.push_back("dialog");
                   outcome.ticksAtDialog = watch.ticks();
                 }
                 play(dialog, showing);
               }),
        watch(*timer()) {
    answerer = std::make_unique<BoxAnswerer>(QMessageBox::Ok, [this](QMessageBox& box) {
      if (InActTick()) outcome.shown.push_back(box.windowTitle().toStdString() + ": " + box.text().toStdString());
    });
    hooks = std::make_unique<CallHooks>(w, [this](const std::string& line, CallHooks::When when) { Hook(line, when); });
    // Connected after the window's own: runs as each tick returns.
    QObject::connect(timer(), &QTimer::timeout, &w.main, [this] {
      if (!tickDone_ && watch.ticks() >= kActTick && (act_ == nullptr || acted_)) Capture();
    });
    w.main.show();
    TypeSpeed(w, "1");
  }

  QPushButton* start() { return w.Control<QPushButton>("Start"); }
  QTimer* timer() { return w.Control<QTimer>("ActionTimer"); }

  // Plays up to the end of the act's tick.
  Outcome Play() {
    QTest::mouseClick(start(), Qt::LeftButton);
    for (TFighter& f : w.state().Fighters) {
      f.HP = f.MaxHP = 1'000'000;
      f.NextExp = 1;  // a win levels up
    }
    if (act_ != nullptr && act_->moment == Moment::BetweenTicks) {
      RunUntil([&] { return watch.ticks() >= kActTick; });
      Act();
    }
    RunUntil([&] { return watch.ticks() >= kActTick && (act_ == nullptr || acted_); });
    if (!tickDone_) Capture();
    return outcome;
  }

  // What the act's tick left, as it returned: one pass of the event loop may run
  // the next tick too, when its timer falls due meanwhile.
  void Capture() {
    tickDone_ = true;
    outcome.fighters[0] = w.fighter(0);
    outcome.fighters[1] = w.fighter(1);
    outcome.ticks = watch.ticks();
    outcome.showings = player.showings();
    outcome.startCaption = start()->text();
  }

  Windows w;
  Outcome outcome;
  std::unique_ptr<BoxAnswerer> answerer;
  DialogPlayer player;
  TickWatch watch;
  std::unique_ptr<CallHooks> hooks;

 private:
  bool InActTick() const { return watch.ticks() == kActTick && !tickDone_; }

  void Hook(const std::string& line, CallHooks::When when) {
    if (!InActTick()) return;
    const std::string call = CallOf(line);
    if (when == CallHooks::When::Returned) {
      if (call == "process" && processings_ == 1 && (act_ == nullptr || act_->endsTheBattle)) {
        // The defender falls whatever the action: a cure heals only the attacker.
        w.fighter(w.state().Defender).HP = 0;
      }
      return;
    }
    if (call == "start-tag" && acted_) outcome.tags.push_back(w.game().StartTag());
    if (call == "status" && acted_) outcome.statusAfterAct = true;
    if (call == "grave") outcome.shown.push_back("grave");
    if (call != "process") return;
    ++processings_;
    if (act_ != nullptr && processings_ == ProcessingOf(act_->moment)) QTimer::singleShot(0, &w.main, [this] { Act(); });
  }

  // The tick processes messages before the action, at its end, and after the grave.
  static int ProcessingOf(Moment moment) {
    switch (moment) {
      case Moment::BeforeTheAction: return 1;
      case Moment::DuringTheAction: return 2;
      case Moment::AtTheGrave: return 3;
      default: return 0;
    }
  }

  void Act() {
    acted_ = true;
    TFighter& one = w.fighter(0);
    switch (act_->act) {
      case Act::Stop:
        QTest::mouseClick(start(), Qt::LeftButton);
        break;
      case Act::StopAndStart:
        QTest::mouseClick(start(), Qt::LeftButton);
        QTest::mouseClick(start(), Qt::LeftButton);
        break;
      case Act::RestoreKeys: {
        one.HP = 2;
        one.MP = 0;
        const Qt::Key fill = static_cast<Qt::Key>(Qt::Key_F1 + one.Class);
        QTest::keyClick(w.main.windowHandle(), fill, Qt::ControlModifier | Qt::AltModifier);
        TypeSpeed(w, "3");
        EXPECT_EQ(one.HP, one.MaxHP);
        EXPECT_EQ(one.MP, one.MaxMP);
        EXPECT_EQ(timer()->interval(), 3);
        break;
      }
    }
    outcome.timerOnAfterAct = timer()->isActive();
    // Long enough for a timer wrongly switched on to fall due at the tick's next processing.
    QTest::qSleep(5);
  }

  int processings_ = 0;
  bool acted_ = false;
  bool tickDone_ = false;
};

// The same battle without any act, played once for every case that compares with it.
const Outcome& Quiet() {
  static const Outcome quiet = Battle(nullptr).Play();
  return quiet;
}

TEST(TickMomentsTest, WithoutClicksTheGraveTheResultTheLevelUpThenTheDialog) {
  const Outcome& quiet = Quiet();
  ASSERT_EQ(quiet.shown.size(), 4u);
  EXPECT_EQ(quiet.shown[0], "grave");
  EXPECT_EQ(quiet.shown[1].rfind("Fight Result: Winer Is -= ", 0), 0u) << quiet.shown[1];
  EXPECT_EQ(quiet.shown[2].rfind("Level UP: -= ", 0), 0u) << quiet.shown[2];
  EXPECT_EQ(quiet.shown[3], "dialog");
  EXPECT_EQ(quiet.ticksAtDialog, kActTick);
  EXPECT_EQ(quiet.showings, 2);
  EXPECT_EQ(quiet.startCaption, "Stop");
}

class TickMomentsTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickMomentsTest, TheTickFinishesAndTheBattleGoesOnOrWaits) {
  const TickCase& c = GetParam();
  Battle b(&c);
  const Outcome o = b.Play();

  EXPECT_FALSE(o.timerOnAfterAct) << "the tick keeps the timer off; between ticks Stop switches it off";
  EXPECT_EQ(o.ticks, kActTick) << "no tick ran inside the act's tick";
  EXPECT_EQ(o.statusAfterAct, c.statusAfterAct);
  EXPECT_EQ(o.tags, c.tags);
  if (c.endsTheBattle) {
    // The battle's end goes exactly as without the act.
    EXPECT_EQ(o.shown, Quiet().shown);
    EXPECT_EQ(o.ticksAtDialog, kActTick);
    EXPECT_EQ(o.fighters[0], Quiet().fighters[0]);
    EXPECT_EQ(o.fighters[1], Quiet().fighters[1]);
    EXPECT_EQ(o.showings, 2);
  } else {
    EXPECT_EQ(o.shown, std::vector<std::string>{});
    EXPECT_EQ(o.showings, 1);
  }

  // A speed set inside the tick outlasts it.
  if (c.act == Act::RestoreKeys) {
    EXPECT_EQ(b.timer()->interval(), 3);
  }
  if (c.runsOn) {
    EXPECT_EQ(b.start()->text(), "Stop");
    EXPECT_EQ(b.w.game().StartTag(), 1);
    EXPECT_TRUE(b.timer()->isActive());
    RunUntil([&] { return b.watch.ticks() >= o.ticks + 2; });
    return;
  }
  EXPECT_EQ(b.start()->text(), "Start");
  EXPECT_EQ(b.w.game().StartTag(), 0);
  EXPECT_FALSE(b.timer()->isActive());
  const QString status = b.w.Control<QLabel>("Status")->text();
  WaitPastADueTick(*b.timer());
  EXPECT_EQ(b.watch.ticks(), o.ticks) << "a tick while paused";
  EXPECT_EQ(b.w.Control<QLabel>("Status")->text(), status);

  // Start again: the same fighters go on, with no dialog.
  QTest::mouseClick(b.start(), Qt::LeftButton);
  EXPECT_EQ(b.start()->text(), "Stop");
  EXPECT_EQ(b.w.game().StartTag(), 1);
  EXPECT_TRUE(b.timer()->isActive());
  EXPECT_EQ(b.player.showings(), 1);
  EXPECT_EQ(b.w.fighter(0), o.fighters[0]);
  EXPECT_EQ(b.w.fighter(1), o.fighters[1]);
  RunUntil([&] { return b.watch.ticks() >= o.ticks + 2; });
}

// The tags of a battle's end: the two clicks, then the tick's own 0 and the click
// that asks for the loser's digits.
const TickCase kTickCases[] = {
    {"BetweenTicksStop", Moment::BetweenTicks, Act::Stop, false, false, {0}, false},
    {"BeforeTheActionStop", Moment::BeforeTheAction, Act::Stop, false, true, {0}, false},
    {"DuringTheActionStop", Moment::DuringTheAction, Act::Stop, false, false, {0}, false},
    {"BeforeTheActionStopAndStart", Moment::BeforeTheAction, Act::StopAndStart, false, true, {0, 1}, true},
    {"BeforeTheActionRestoreKeysAndSpeed", Moment::BeforeTheAction, Act::RestoreKeys, false, true, {}, true},
    {"BattleEndBeforeTheActionStopAndStart", Moment::BeforeTheAction, Act::StopAndStart, true, true, {0, 1, 0, 1}, true},
    {"BattleEndDuringTheActionStopAndStart", Moment::DuringTheAction, Act::StopAndStart, true, false, {0, 1, 0, 1}, true},
    {"BattleEndAtTheGraveStopAndStart", Moment::AtTheGrave, Act::StopAndStart, true, false, {0, 1, 0, 1}, true},
};

INSTANTIATE_TEST_SUITE_P(Moments, TickMomentsTest, ::testing::ValuesIn(kTickCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vald::test
