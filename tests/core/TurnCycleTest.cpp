#include <gtest/gtest.h>

#include "Draws.h"
#include "core/Placement.h"
#include "../GameTestAccess.h"

namespace vald {
namespace {

using Draw = std::pair<int32_t, int32_t>;

TEST(TurnCycle, FighterPlacement) {
  struct Case {
    int32_t hpOne, hpTwo, left;
  };
  const Case cases[] = {
      {100, 100, 210}, {50, 100, 110}, {200, 100, 320}, {1, 1000, 10},
      {21, 20, 219},  // 1.05 rounds just below in extended precision
      {5, 0, 320},    // no division by zero
      {-5, 100, 0},
      {619, 400, 319}, {621, 400, 320}, {623, 400, 320},  // 319.5, 320.5 and 321.5 either side of the cap
  };
  for (const Case& c : cases) EXPECT_EQ(FighterLeft(c.hpOne, c.hpTwo), c.left) << c.hpOne << " vs " << c.hpTwo;
}

TEST(TurnCycle, FirstStartAsksForDigitsBuildsBothAndRuns) {
  test::RecordedGame g(Language::English, {"0000000000", "9999999999"});
  g.game.StartClick();
  EXPECT_EQ(g.trace(),
            "start-click\n"
            "dialog 0000000000 9999999999\n"
            "refresh 3 1 100 103 19 9 10 16 11 0 100 103 65 3 1 37 40 28 18 19 25 20 0 37 40 65\n"
            "timer on\n"
            "start-tag 1\n"
            "start-caption \"Stop\"\n");
}

TEST(TurnCycle, StopAndStartAgainNeitherAsksNorRebuilds) {
  test::RecordedGame g(Language::Chinese);
  g.game.StartClick();
  const BattleState before = StateOf(g.game);
  g.out.str("");
  g.game.StartClick();
  g.game.StartClick();
  EXPECT_EQ(g.trace(),
            "start-click\ntimer off\nstart-tag 0\nstart-caption \"開始\"\n"
            "start-click\nrefresh 3 1 100 103 19 9 10 16 11 0 100 103 65 3 1 100 103 19 9 10 16 11 0 100 103 65\n"
            "timer on\nstart-tag 1\nstart-caption \"停止\"\n");
  EXPECT_EQ(StateOf(g.game).Fighters[0], before.Fighters[0]);
  EXPECT_EQ(StateOf(g.game).Fighters[1], before.Fighters[1]);
}

TEST(TurnCycle, SpeedWeighsWhoActs) {
  struct Case {
    int32_t speedOne, speedTwo;
    Draw draw;
    int attacker;
  };
  const Case cases[] = {
      {10, 30, {40, 9}, 0},
      {10, 30, {40, 10}, 1},
      {10, 30, {40, 11}, 1},
      {0, 30, {30, 0}, 1},  // Speed 0 never acts against a faster side
      {0, 0, {1, 0}, 1},    // Random(0): side Two acts every tick
  };
  for (const Case& c : cases) {
    test::RecordedGame g;
    g.one() = test::MakeFighter(0, 1000);
    g.two() = test::MakeFighter(0, 1000);
    g.one().Speed = c.speedOne;
    g.two().Speed = c.speedTwo;
    GeneratorOf(g.game).SetState(test::StateForDraws({c.draw}));
    g.game.ActionTimerTimer();
    EXPECT_EQ(StateOf(g.game).Attacker, c.attacker) << c.speedOne << ' ' << c.speedTwo;
    EXPECT_EQ(StateOf(g.game).Defender, 1 - c.attacker);
  }
}

// Clicks Start during the n-th message processing after Arm, as a user might mid-tick;
// `clicks` clicks back to back.
struct StartClicker {
  void Arm(test::RecordedGame& game, int n, int times = 1) {
    g = &game;
    remaining = n;
    clicks = times;
    Queue();
  }
  void Queue() {
    g->headless.QueueInput([this] {
      if (--remaining == 0) {
        for (int i = 0; i < clicks; ++i) g->game.StartClick();
      } else {
        Queue();
      }
    });
  }
  test::RecordedGame* g = nullptr;
  int remaining = 0;
  int clicks = 1;
};

// Side Two (Might 10) hits side One (Armor 5, Luck 0) with d = 1 for 11 HP.
struct FatalTick {
  // clickAt: a click on Start at that message processing of the tick, 0 for none.
  explicit FatalTick(int32_t hpOne, TFighter winner = test::MakeFighter(0), int clickAt = 0, int clicks = 1)
      : g(Language::English, {"1111111111", "2222222222", "3333333333"}) {
    g.game.StartClick();
    g.one() = test::MakeFighter(0, 100, 0);
    g.one().HP = hpOne;
    g.one().Armor = 5;
    g.one().Luck = 0;
    g.one().Speed = 0;
    g.two() = winner;
    g.out.str("");
    // Speed 0 against 10: side Two acts; at full HP it attacks; r 100 is a Hit; d = 1
    GeneratorOf(g.game).SetState(test::StateForDraws({{10, 0}, {100, 0}, {101, 100}, {5, 0}}));
    if (clickAt > 0) clicker.Arm(g, clickAt, clicks);
    g.game.ActionTimerTimer();
  }
  test::RecordedGame g;
  StartClicker clicker;
};

TEST(TurnCycle, HPOfOneFightsOnZeroDies) {
  FatalTick survives(12);
  EXPECT_EQ(survives.g.one().HP, 1);
  EXPECT_EQ(survives.g.trace().find("grave"), std::string::npos);
  EXPECT_EQ(survives.g.headless.BattlesEnded(), 0);
  FatalTick dies(11);
  EXPECT_NE(dies.g.trace().find("grave 0"), std::string::npos);
  EXPECT_EQ(dies.g.headless.BattlesEnded(), 1);
}

TEST(TurnCycle, EitherSideFallsOnlyBelowOneHP) {
  struct Case {
    int struck;
    int32_t hpAfter;
    bool falls;
  };
  const Case cases[] = {{0, 2, false}, {1, 2, false}, {1, 1, false}, {1, 0, true}, {1, -1, true}};
  for (const Case& c : cases) {
    test::RecordedGame g(Language::English, {"1111111111", "2222222222", "3333333333"});
    g.game.StartClick();
    // The struck side (Speed 0, Armor 5, Luck 0) takes a Hit of 11 from the other, as in FatalTick.
    TFighter struck = test::MakeFighter(0, 100, 0);
    struck.HP = c.hpAfter + 11;
    struck.Armor = 5;
    struck.Luck = 0;
    struck.Speed = 0;
    StateOf(g.game).Fighters[c.struck] = struck;
    StateOf(g.game).Fighters[1 - c.struck] = test::MakeFighter(0);
    g.out.str("");
    GeneratorOf(g.game).SetState(test::StateForDraws({{10, 0}, {100, 0}, {101, 100}, {5, 0}}));
    g.game.ActionTimerTimer();
    const std::string grave = "grave " + std::to_string(c.struck);
    EXPECT_EQ(g.trace().find(grave) != std::string::npos, c.falls) << c.struck << ' ' << c.hpAfter;
    EXPECT_EQ(g.headless.BattlesEnded(), c.falls ? 1 : 0) << c.struck << ' ' << c.hpAfter;
    if (c.falls) {
      EXPECT_GE(StateOf(g.game).Fighters[c.struck].HP, 1);  // rebuilt from new digits
      EXPECT_EQ(StateOf(g.game).Digits[c.struck][0], 3);
    } else {
      EXPECT_EQ(StateOf(g.game).Fighters[c.struck].HP, c.hpAfter);
    }
  }
}

TEST(TurnCycle, EndOfBattleOrderAndRebuildOfTheLoserOnly) {
  TFighter winner = test::MakeFighter(0);
  winner.NextExp = 1;  // this win levels up
  FatalTick t(1, winner);
  const std::string trace = t.g.trace();
  const std::string tail = trace.substr(trace.find("status \"2 Hit 1, HP-11\""));
  const std::vector<std::string> order = {
      "status \"2 Hit 1, HP-11\"\nprocess\nrefresh",
      "\ntimer off\ngrave 0\nprocess\nlabel 0 1 \"-=Dead=-\"\n",
      "label 0 9 \"-=Dead=-\"\nbox \"Fight Result\" \"Winer Is -= 2 =- \"\n",
      "box \"Level UP\" \"-= 2 =- Level UP\"\n",
      "start-tag 0\nstart-click\ndialog 3333333333 2222222222\nrefresh",
      "\ntimer on\nstart-tag 1\nstart-caption \"Stop\"\ntimer on\n",
  };
  size_t at = 0;
  for (const std::string& step : order) {
    const size_t found = tail.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing after " << at << ": " << step << "\n" << tail;
    at = found + step.size();
  }
  EXPECT_EQ(at, tail.size());
  EXPECT_EQ(t.g.two().Level, 2);  // the winner is carried over
  EXPECT_EQ(t.g.one().Level, 1);  // the loser is new, from side One's next digits
  EXPECT_GE(t.g.one().HP, 1);
  EXPECT_EQ(StateOf(t.g.game).Digits[0][0], 3);
  EXPECT_EQ(trace.find("label 0 0"), std::string::npos);  // the class name stays
}

TEST(TurnCycle, StopClickedInsideATickPausesTheBattle) {
  for (int processing = 1; processing <= 2; ++processing) {
    test::RecordedGame g;
    g.game.StartClick();
    StartClicker clicker;
    clicker.Arm(g, processing);
    g.game.ActionTimerTimer();
    EXPECT_FALSE(g.headless.TimerOn()) << processing;
    EXPECT_EQ(g.game.StartTag(), 0);
    const std::string trace = g.trace();
    const size_t paused = trace.find("start-caption \"Start\"");
    ASSERT_NE(paused, std::string::npos) << trace;
    EXPECT_EQ(trace.find("timer on", paused), std::string::npos) << trace;

    // Start again: running with the same fighters, no dialog.
    const BattleState before = StateOf(g.game);
    g.out.str("");
    g.game.StartClick();
    EXPECT_TRUE(g.headless.TimerOn());
    EXPECT_EQ(g.trace().find("dialog"), std::string::npos);
    EXPECT_EQ(StateOf(g.game).Fighters[0], before.Fighters[0]);
    EXPECT_EQ(StateOf(g.game).Fighters[1], before.Fighters[1]);
  }
}

TEST(TurnCycle, StopClickedWhileTheGraveShowsIsOvertakenByTheNextBattle) {
  FatalTick t(11, test::MakeFighter(0), 3);
  EXPECT_NE(t.g.trace().find("grave 0\nprocess\nstart-click\ntimer off\nstart-tag 0"), std::string::npos);
  EXPECT_TRUE(t.g.headless.TimerOn());
  EXPECT_EQ(t.g.game.StartTag(), 1);
  EXPECT_EQ(t.g.headless.BattlesEnded(), 1);
}

// Stop and Start clicked back to back before the action, at the end of the action
// (the loser has fallen) or while the grave shows: the battle's end goes exactly as
// without the clicks: one winner box, the experience and level-up, then the dialog.
TEST(TurnCycle, StopAndStartInsideTheTickThatEndsABattleKeepItsResult) {
  TFighter winner = test::MakeFighter(0);
  winner.NextExp = 1;  // this win levels up
  FatalTick quiet(1, winner);
  for (int processing = 1; processing <= 3; ++processing) {
    FatalTick t(1, winner, processing, 2);
    const std::string trace = t.g.trace();
    const size_t stop = trace.find("start-click\ntimer off\nstart-tag 0\nstart-caption \"Start\"\nstart-click\n");
    ASSERT_NE(stop, std::string::npos) << processing << "\n" << trace;
    const size_t grave = trace.find("grave 0");
    const size_t result = trace.find("box \"Fight Result\" \"Winer Is -= 2 =- \"");
    const size_t levelUp = trace.find("box \"Level UP\" \"-= 2 =- Level UP\"");
    const size_t dialog = trace.find("dialog ");
    ASSERT_NE(result, std::string::npos) << processing << "\n" << trace;
    EXPECT_EQ(trace.find("box \"Fight Result\"", result + 1), std::string::npos) << processing;
    EXPECT_LT(grave, result) << processing;
    EXPECT_LT(result, levelUp) << processing;
    EXPECT_LT(levelUp, dialog) << processing;
    EXPECT_EQ(trace.find("dialog ", dialog + 1), std::string::npos) << processing;
    // The timer stays off from the clicks until the tick's own click has asked for digits.
    EXPECT_EQ(trace.find("timer on", stop), trace.find("timer on", dialog)) << processing << "\n" << trace;
    EXPECT_EQ(t.g.headless.BattlesEnded(), 1);
    EXPECT_EQ(t.g.two(), quiet.g.two()) << processing;  // the winner's experience and level
    EXPECT_EQ(t.g.one(), quiet.g.one()) << processing;  // the loser rebuilt once
    EXPECT_EQ(GeneratorOf(t.g.game).State(), GeneratorOf(quiet.g.game).State());
    EXPECT_TRUE(t.g.headless.TimerOn());
    EXPECT_EQ(t.g.game.StartTag(), 1);
  }
}

}  // namespace
}  // namespace vald
