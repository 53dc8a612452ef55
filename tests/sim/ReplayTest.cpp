// Runs recorded as they are played and played again from their codes: the replay
// makes exactly the display calls of the play, whatever input fell during it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "core/Game.h"
#include "core/VirtualKeyCodes.h"
#include "frontend/ChampionCode.h"
#include "frontend/ReplayCode.h"
#include "frontend/ReplayPlayer.h"
#include "frontend/TraceDisplay.h"
#include "sim/HeadlessDisplay.h"
#include "../GameTestAccess.h"

namespace vald {
namespace {

// A game played headless with its display calls traced; input queued for a tick
// falls inside that tick's first ProcessMessages, or between ticks.
struct Played {
  Played(std::vector<std::string> digits, uint32_t clockStart, uint32_t clockStep)
      : clock(clockStart, clockStep), game(clock, Language::English), headless(std::move(digits), nullptr),
        tracer(headless, out) {
    game.SetDisplay(tracer);
  }

  // Plays on until battles have ended, calling between(tick) before each tick.
  void Play(int battles, const std::function<void(int tick)>& between = {}) {
    if (!headless.TimerOn()) game.StartClick();
    for (int tick = 0; headless.BattlesEnded() < battles; ++tick) {
      if (between) between(tick);
      if (!headless.TimerOn()) game.StartClick();  // a pause ends: the player starts again
      game.ActionTimerTimer();
    }
  }

  SteppingClock clock;
  Game game;
  HeadlessDisplay headless;
  std::ostringstream out;
  TraceDisplay tracer;
};

std::string Replayed(const RunRecord& record, Language language = Language::English) {
  UtcClock unused;
  Game game(unused, language);
  HeadlessDisplay headless({}, nullptr);
  std::ostringstream out;
  const auto lines = LinesTo(out);
  ReplayPlayer replay(game, record, headless, lines.get());
  replay.Begin();
  for (int ticks = 0; !replay.Over(); ++ticks) {
    if (ticks > 100000) return "the replay did not end";
    replay.Tick();
  }
  return out.str();
}

RunRecord ThroughItsCode(const RunRecord& record) {
  const ReadReplay read = ReadReplayCode(ReplayCode(record));
  EXPECT_EQ(read.problem, CodeProblem::None);
  EXPECT_EQ(read.record, record);
  return read.record;
}

struct RunCase {
  const char* name;
  std::vector<std::string> digits;
  uint32_t clockStart, clockStep;
  int battles;
  // What the player does: at some ticks, restore keys and Stop, inside or between.
  std::function<void(Played&, int tick)> input;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class WholeRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(WholeRun, ReplaysAsPlayed) {
  const RunCase& c = GetParam();
  Played played(c.digits, c.clockStart, c.clockStep);
  played.Play(c.battles, [&](int tick) {
    if (c.input) c.input(played, tick);
  });
  const RunRecord record = ThroughItsCode(played.game.record().WholeRun());
  EXPECT_EQ(Replayed(record), played.out.str());
}

const RunCase kRuns[] = {
    {"ThreeBattles", {"0000000000", "9999999999"}, 0, 0, 3, {}},
    {"SteppingClock", {"0123456789", "9876543210", "5555555555"}, 1000, 777, 6, {}},
    {"KeysBetweenTicks", {"1357924680", "8642097531"}, 43'210'000, 13, 4,
     [](Played& p, int tick) {
       if (tick % 5 == 1) p.game.RestoreKeys(kKeyF1 + (tick % 12), true, false);
       if (tick % 7 == 2) p.game.RestoreKeys('A', false, true);
     }},
    {"KeysAndStopInsideTicks", {"2718281828", "3141592653"}, 5, 86'399'000, 4,
     [](Played& p, int tick) {
       if (tick % 4 == 0) p.headless.QueueInput([&p, tick] { p.game.RestoreKeys(kKeyF1 + tick % 12, true, true); });
       if (tick % 9 == 3) p.headless.QueueInput([&p] { p.game.StartClick(); });
     }},
    {"StopAndStartBetweenTicks", {"1111111111", "2222222222"}, 600, 1, 2,
     [](Played& p, int tick) {
       if (tick % 3 == 0) p.game.StartClick();
     }},
    {"AChampionBroughtIn", {"C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE", "1111111111", "2222222222"}, 1000, 0, 3, {}},
};

INSTANTIATE_TEST_SUITE_P(Runs, WholeRun, ::testing::ValuesIn(kRuns),
                         [](const auto& tested) { return std::string(tested.param.name); });

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The last battle that ended plays from its fighters standing ready to its last
// box; the next battle's digit dialog is not part of it.
TEST(BattleOnScreen, ReplaysFromItsFightersToItsLastBox) {
  Played played({"0123456789", "9876543210", "5555555555"}, 1000, 777);
  played.Play(1);
  const std::string first = Replayed(ThroughItsCode(played.game.record().BattleOnScreen()));
  std::vector<std::string> play = Lines(played.out.str());
  // The play's first battle, without its opening dialog, ends where the next dialog begins.
  ASSERT_EQ(play[1].rfind("dialog ", 0), 0u);
  play.erase(play.begin() + 1);
  const auto next = std::find_if(play.begin(), play.end(), [](const std::string& l) { return l.rfind("dialog ", 0) == 0; });
  ASSERT_NE(next, play.end());
  play.erase(next, play.end());
  EXPECT_EQ(Lines(first), play);
  EXPECT_EQ(play.back(), "start-click");

  // A later battle begins inside the tick that ended the one before: its ticks replay the same.
  played.Play(2);
  const std::vector<std::string> second = Lines(Replayed(ThroughItsCode(played.game.record().BattleOnScreen())));
  const std::string all = played.out.str();
  const size_t from = all.find("tick\n", all.find("dialog ", all.find("dialog ") + 1));
  const size_t to = all.find("dialog ", from);
  const std::vector<std::string> secondPlayed = Lines(all.substr(from, to - from));
  ASSERT_GE(second.size(), secondPlayed.size());
  EXPECT_EQ(std::vector<std::string>(second.end() - static_cast<long>(secondPlayed.size()), second.end()), secondPlayed);
}

TEST(BattleOnScreen, BeforeAnyHasEndedIsTheBattleSoFar) {
  Played played({"0123456789", "9876543210"}, 1000, 777);
  played.Play(0);
  for (int i = 0; i < 3; ++i) played.game.ActionTimerTimer();
  const std::vector<std::string> replay = Lines(Replayed(ThroughItsCode(played.game.record().BattleOnScreen())));
  EXPECT_EQ(std::count(replay.begin(), replay.end(), "tick"), 3);
}

// A long run keeps its last battles only, and they replay as they were played.
TEST(WholeRun, OfALongRunIsItsLastBattles) {
  Played played({"0123456789", "9876543210", "5555555555", "1357913579"}, 1000, 777);
  played.Play(static_cast<int>(RunRecorder::kMostBattles) + 30);
  const RunRecord record = ThroughItsCode(played.game.record().WholeRun());
  // The oldest battle kept begins with its fighters ready: its dialog is not in the record.
  EXPECT_EQ(record.answers.size(), RunRecorder::kMostBattles - 1);
  std::vector<std::string> replay = Lines(Replayed(record));
  // From its first tick on, the replay is the play's last lines.
  replay.erase(replay.begin(), std::find(replay.begin(), replay.end(), "tick"));
  const std::vector<std::string> play = Lines(played.out.str());
  ASSERT_LT(replay.size(), play.size());
  EXPECT_EQ(std::vector<std::string>(play.end() - static_cast<long>(replay.size()), play.end()), replay);
}

// The same record played in Chinese shows the same pictures and values.
TEST(WholeRun, ReplaysInTheViewersLanguage) {
  Played played({"0000000000", "9999999999"}, 0, 0);
  played.Play(2);
  const std::string chinese = Replayed(played.game.record().WholeRun(), Language::Chinese);
  EXPECT_NE(chinese, played.out.str());
  EXPECT_NE(chinese.find("start-caption \"停止\""), std::string::npos);
  const auto pictures = [](const std::string& trace) {
    std::string kept;
    for (const std::string& line : Lines(trace)) {
      if (line.rfind("status", 0) != 0 && line.rfind("box", 0) != 0 && line.rfind("label", 0) != 0 &&
          line.rfind("start-caption", 0) != 0) {
        kept += line + '\n';
      }
    }
    return kept;
  };
  EXPECT_EQ(pictures(chinese), pictures(played.out.str()));
}

// Every fighter the rules make, new or grown over many battles, comes back whole from its code.
TEST(ChampionCodes, EveryFighterTheRulesMakeReadsBack) {
  Played played({"0000000000", "9999999999", "0123456789", "9876543210", "5050505050", "9090909090"}, 1, 7919);
  int checked = 0;
  int highestLevel = 0;
  played.Play(600, [&](int) {
    const BattleState& s = StateOf(played.game);
    for (int side = 0; side < 2; ++side) {
      if (s.Fighters[side].HP < 1) continue;
      const Champion c{s.Fighters[side], s.BornFrom[side]};
      const ReadChampion read = ReadChampionCode(ChampionCode(c));
      ASSERT_EQ(read.problem, CodeProblem::None) << ChampionCode(c);
      ASSERT_EQ(read.champion, c);
      highestLevel = std::max(highestLevel, c.fighter.Level);
      ++checked;
    }
  });
  EXPECT_GT(checked, 4000);
  EXPECT_GE(highestLevel, 10);
}

TEST(ReplayCodes, RefuseWhatIsNoReplay) {
  Played played({"0000000000", "9999999999"}, 0, 0);
  played.Play(1);
  const std::string code = ReplayCode(played.game.record().WholeRun());
  std::string typo = code;
  typo[10] = typo[10] == 'A' ? 'B' : 'A';
  RunRecord impossible = played.game.record().WholeRun();
  impossible.answers[0].answer.champions[0] = Champion{};
  RunRecord lateReading = impossible;
  lateReading.answers[0].answer.champions[0].reset();
  lateReading.readings.push_back(kMsPerDay);
  const struct {
    const char* name;
    std::string text;
    CodeProblem problem;
  } kCases[] = {
      {"a character changed", typo, CodeProblem::Damaged},
      {"cut short", code.substr(0, code.size() / 2), CodeProblem::Damaged},
      {"a champion code", "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE", CodeProblem::OtherKind},
      {"another version", "R3" + code.substr(2), CodeProblem::Damaged},
      {"a champion the rules never make", ReplayCode(impossible), CodeProblem::Impossible},
      {"a reading past midnight", ReplayCode(lateReading), CodeProblem::Damaged},
      {"words", "replay it, please!", CodeProblem::NotACode},
  };
  for (const auto& c : kCases) EXPECT_EQ(ReadReplayCode(c.text).problem, c.problem) << c.name;
}

}  // namespace
}  // namespace vald
