/*
 * Runs the simulator both inside the test process and as the built valdrim-sim program, and
 * compares the text they give. The trace is the common measure: it is held against a stored file,
 * against the readable log and against the program's own output. One test goes beneath that and
 * drives a Game by hand, looking at the fighters after every tick. The build has to supply
 * VALDRIM_SIM and VALDRIM_GOLDEN_TRACE, the paths of the program and of the stored trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "../RunProgram.h"
#include "core/Game.h"
#include "sim/HeadlessDisplay.h"
#include "sim/OddsReport.h"
#include "sim/SimOptions.h"
#include "sim/Simulator.h"
#include "../GameTestAccess.h"

namespace vald {
namespace {

// Fills the options directly, so ParseSimArgs checks none of these values. Fields not set here,
// such as the clock step and the language, keep their defaults.
SimOptions Options(std::vector<std::string> digits, uint32_t clock, int battles,
                   SimOutput output = SimOutput::Trace) {
  SimOptions o;
  o.digits = std::move(digits);
  o.clock = clock;
  o.battles = battles;
  o.output = output;
  return o;
}

// Returns what the run writes in the output mode of its options; the summary that RunSimulation
// returns is dropped.
std::string TraceOf(const SimOptions& options) {
  std::ostringstream out;
  RunSimulation(options, out);
  return out.str();
}

// Error text is thrown away, so out holds standard output alone and a refused command gives an
// empty string.
test::ProgramRun RunSim(const std::string& args) {
  return test::RunProgram(std::string(VALDRIM_SIM) + " " + args + " 2>/dev/null");
}

TEST(Simulator, GoldenTraceOfThreeBattles) {
  // valdrim-sim --trace --clock 0 --battles 3 0000000000 9999999999
  std::ifstream file(VALDRIM_GOLDEN_TRACE);
  // Stops at once with the path if the file can't be opened, instead of comparing the trace with
  // empty text.
  ASSERT_TRUE(file) << VALDRIM_GOLDEN_TRACE;
  std::stringstream golden;
  golden << file.rdbuf();
  const std::string trace = TraceOf(Options({"0000000000", "9999999999"}, 0, 3));
  EXPECT_EQ(trace, golden.str());
  EXPECT_NE(trace.find("box \"Level UP\""), std::string::npos);  // the run shows a level-up
}

TEST(Simulator, SameClockAndDigitsGiveTheSameTrace) {
  const SimOptions a = Options({"1357924680", "8642097531", "5555555555"}, 43'210'000, 5);
  SimOptions b = a;
  b.clockStep = 1;
  // Only the clock step differs between the two runs, and that alone must change the trace.
  EXPECT_NE(TraceOf(a), TraceOf(b));
  SimOptions zh = a;
  zh.language = Language::Chinese;
  const std::string chinese = TraceOf(zh);
  EXPECT_NE(chinese.find("start-caption \"停止\""), std::string::npos);
  EXPECT_NE(chinese.find("box \"戰鬥結果\" \"勝利者是 -= "), std::string::npos);
}

TEST(Simulator, StopsAfterTheTickThatEndsTheNthBattle) {
  const std::string trace = TraceOf(Options({"0000000000", "9999999999"}, 0, 2));
  size_t battles = 0;
  // Each battle ends with one result box, so counting the boxes counts the battles.
  for (size_t at = trace.find("box \"Fight Result\""); at != std::string::npos;
       at = trace.find("box \"Fight Result\"", at + 1)) {
    ++battles;
  }
  EXPECT_EQ(battles, 2u);
  // "timer on" and its line break are nine characters: the last tick finishes its work and leaves
  // the timer running.
  EXPECT_EQ(trace.substr(trace.size() - 9), "timer on\n");
  // The two searches meet at one position only if the last tick is directly followed by "timer
  // off", so no tick comes after the one that ended the battle.
  EXPECT_EQ(trace.rfind("tick\n"), trace.rfind("tick\ntimer off\n"));
}

TEST(Simulator, ReadableLogAndSummary) {
  const SimOptions options = Options({"0000000000", "9999999999"}, 0, 3);
  SimOptions logged = options;
  logged.output = SimOutput::Log;
  std::ostringstream out;
  const SimSummary summary = RunSimulation(logged, out);
  WriteSummary(summary, out);
  EXPECT_EQ(summary.battles, 3);
  // Every battle has a winner; a draw would leave the sum short.
  EXPECT_EQ(summary.wins[0] + summary.wins[1], 3);

  // The log is the same run's status lines and message texts, one a line, then the summary.
  std::string expected;
  int statusLines = 0;
  std::istringstream trace(TraceOf(options));
  for (std::string line; std::getline(trace, line);) {
    if (line.rfind("status \"", 0) == 0) {
      // The prefix takes 8 characters and the closing quote 1, hence the length less 9.
      expected += line.substr(8, line.size() - 9) + '\n';
      ++statusLines;
    } else if (line.rfind("box \"", 0) == 0) {
      // A box line holds a quoted caption and a quoted text. The search finds the quote that
      // closes the caption, and 3 more characters lead to the text: for the caption "Fight Result"
      // that is 17 + 3 = 20.
      const size_t text = line.find("\" \"") + 3;
      expected += line.substr(text, line.size() - text - 1) + '\n';
    }
  }
  // One action writes one status line.
  EXPECT_EQ(summary.actions, statusLines);
  EXPECT_EQ(out.str(), expected + "battles 3, actions 12, side 1 won 3, side 2 won 0\n");
  EXPECT_NE(out.str().find("\nWiner Is -= 1 =- \n"), std::string::npos);
}

// Thousands of battles with varied digits and clocks: the invariants that keep the
// rules from dividing by zero or reading outside a table hold after every action.
TEST(Simulator, InvariantsHoldAfterEveryAction) {
  SteppingClock clock(1, 7919);
  Game game(clock, Language::English);
  std::vector<std::string> digits;
  // Its state is set to a fixed number, so the 64 sets of digits are the same in every run of the
  // test.
  Generator pick(clock);
  pick.SetState(2024);
  for (int i = 0; i < 64; ++i) {
    std::string d;
    for (int k = 0; k < 10; ++k) d += static_cast<char>('0' + pick.Random(10));
    digits.push_back(d);
  }
  HeadlessDisplay display(digits, nullptr);
  // The display comes before the start click, because the dialog that follows the click gets its
  // digits from it.
  game.SetDisplay(display);
  game.StartClick();
  int ticks = 0;
  while (display.BattlesEnded() < 3000) {
    // No real timer runs here; the test calls the handler itself, as fast as it can.
    game.ActionTimerTimer();
    ++ticks;
    for (const TFighter& f : StateOf(game).Fighters) {
      // MP may run down to 0, but the maxima and NextExp must stay at 1 or more.
      ASSERT_GE(f.MP, 0);
      ASSERT_GE(f.MaxHP, 1);
      ASSERT_GE(f.MaxMP, 1);
      ASSERT_GE(f.NextExp, 1);
      // There are twelve classes, three for each of four families, so 11 is the last valid index.
      ASSERT_TRUE(f.Class >= 0 && f.Class <= 11) << f.Class;
      for (int stat = kMight; stat <= kLuck; ++stat) ASSERT_GE(f[stat], 0);
    }
    // Must hold even after a tick that ended a battle, or the loop would go on ticking a game that
    // had stopped.
    ASSERT_TRUE(display.TimerOn());
  }
  EXPECT_GT(ticks, 3000);
}

TEST(SimProgram, TraceDependsOnTheOptionsAlone) {
  // After another run in this process, and alone in a fresh valdrim-sim: only the
  // options decide the trace, nothing left from an earlier run.
  TraceOf(Options({"0000000000", "9999999999"}, 7, 2));
  // These options must match the command line below word for word; 43'210'000 is its --clock
  // 43210000.
  const std::string inProcess = TraceOf(Options({"1357924680", "8642097531", "5555555555"}, 43'210'000, 5));
  EXPECT_EQ(inProcess, RunSim("--trace --clock 43210000 --battles 5 1357924680 8642097531 5555555555").out);
}

TEST(SimProgram, ExitStatusAndOutput) {
  // Bad arguments give status 2 and leave standard output empty, so a script can't mistake an
  // error for a result.
  const test::ProgramRun bad = RunSim("--battles 0 0000000000 9999999999");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  const test::ProgramRun help = RunSim("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: valdrim-sim"), std::string::npos);
  EXPECT_EQ(RunSim("-h").out, help.out);
  const test::ProgramRun version = RunSim("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "valdrim-sim " VALDRIM_VERSION "\n");
  const test::ProgramRun quiet = RunSim("--quiet --clock 0 --battles 3 0000000000 9999999999");
  EXPECT_EQ(quiet.status, 0);
  // A search backwards from position 0 can only match at the start, so this tests a prefix.
  EXPECT_EQ(quiet.out.rfind("battles 3, actions ", 0), 0u);
  EXPECT_EQ(std::count(quiet.out.begin(), quiet.out.end(), '\n'), 1);
  const test::ProgramRun trace = RunSim("--trace --clock 0 --battles 3 --lang zh 0000000000 9999999999");
  EXPECT_EQ(trace.status, 0);
  EXPECT_EQ(trace.out.rfind("start-click\ndialog 0000000000 9999999999\n", 0), 0u);
  EXPECT_NE(trace.out.find("\"勝利者是 -= 1 =- \""), std::string::npos);
}

// The codes a run ends with play it again, and bring its last winner into another.
TEST(SimProgram, CodesPlayAgainAndBringTheWinnerIn) {
  const std::string run = "--clock 1000 --clock-step 777 --battles 3 0123456789 9876543210 5555555555";
  // With --quiet only the summary and the two code lines are left to read.
  const test::ProgramRun coded = RunSim("--quiet --codes " + run);
  ASSERT_EQ(coded.status, 0);
  std::istringstream lines(coded.out);
  std::string summary, replay, champion, more;
  std::getline(lines, summary);
  // Each code follows a one-word label, so reading twice into the same string skips the label.
  // Anything further would end up in more, which has to stay empty.
  lines >> replay >> replay >> champion >> champion >> more;
  EXPECT_EQ(summary.rfind("battles 3, ", 0), 0u);
  EXPECT_TRUE(more.empty()) << coded.out;
  // The replay code alone must bring back the clock, the step, the digits and the number of
  // battles.
  EXPECT_EQ(RunSim("--trace --replay " + replay).out, RunSim("--trace " + run).out);
  EXPECT_EQ(RunSim("--replay " + replay).out, RunSim(run).out);

  const test::ProgramRun brought = RunSim("--trace --clock 5 " + champion + " 1111111111");
  EXPECT_EQ(brought.status, 0);
  // The champion still shows the digits it began with, and the number after "champion" is its
  // side, counted from 0.
  EXPECT_NE(brought.out.find("\ndialog 0123456789 1111111111 champion 0\n"), std::string::npos);
  // A code that lacks its last character is refused and not played in part.
  EXPECT_EQ(RunSim("--trace --replay " + replay.substr(0, replay.size() - 1)).status, 2);
}

TEST(SimProgram, OddsAsTextAndAsJson) {
  const std::string fighters = "--odds 0123456789 C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE --battles 300 --seed 4";
  const test::ProgramRun text = RunSim(fighters);
  EXPECT_EQ(text.status, 0);
  // The same question as in the command line above, already split into words; the two must be
  // changed together.
  const ParsedArgs parsed = ParseSimArgs({"--odds", "0123456789", "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE",
                                          "--battles", "300", "--seed", "4"});
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
  // The program's workers play the battles one worker plays here.
  OddsQuestion question;
  question.sides = {*ReadFighterEntry("0123456789").entry,
                    *ReadFighterEntry("C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE").entry};
  question.battles = 300;
  question.seed = 4;
  // The 1 is the number of workers; the tally must not depend on it.
  const OddsTally tally = *PlayOdds(question, 1);
  std::ostringstream expected;
  WriteOdds(*parsed.options, tally, expected);
  EXPECT_EQ(text.out, expected.str());
  EXPECT_TRUE(text.out.starts_with("side 1 0123456789: wins ")) << text.out;
  EXPECT_NE(text.out.find("\nside 2 C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE: wins "), std::string::npos);
  EXPECT_NE(text.out.find("\nbattles 300, seed 4, mean length "), std::string::npos);

  const test::ProgramRun json = RunSim(fighters + " --json");
  EXPECT_EQ(json.status, 0);
  // The counts come from the tally, so text and JSON are both tied to the same battles.
  EXPECT_TRUE(json.out.starts_with("{\"battles\":300,\"seed\":4,\"actions\":" + std::to_string(tally.actions)))
      << json.out;
  EXPECT_NE(json.out.find("{\"fighter\":\"0123456789\",\"wins\":" + std::to_string(tally.wins[0]) + ","),
            std::string::npos);
  EXPECT_TRUE(json.out.ends_with("}]}\n")) << json.out;
  // The whole JSON object stands on one line.
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 1);

  const test::ProgramRun bad = RunSim("--odds 0123456789 012345678");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
}

}  // namespace
}  // namespace vald
