// Whole battles through the real window, with a scripted clock: the display calls
// the window receives are exactly those of the headless simulator.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sstream>

#include "UiTestSupport.h"
#include "sim/Simulator.h"
#include "frontend/TraceDisplay.h"

namespace vald::test {
namespace {

// Each case is played twice from the same clock, step, digits and language: first by the
// simulator, which writes its trace to a string, then through the real window with a line display
// attached. Both texts are split into lines and compared in order, so the first difference points
// at the call where the two runs part.
struct TraceCase {
  const char* name;
  uint32_t clock, step;
  std::vector<std::string> digits;
  int battles;
  Language language;
};

void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.name; }

// An empty line in the middle keeps its place, but a final line break adds none: "a\n\nb\n" gives
// three lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class BattleTraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(BattleTraceTest, WindowReceivesTheSimulatorsDisplayCalls) {
  const TraceCase& c = GetParam();
  SimOptions options;
  options.battles = c.battles;
  options.clock = c.clock;
  options.clockStep = c.step;
  options.language = c.language;
  options.output = SimOutput::Trace;
  options.digits = c.digits;
  std::ostringstream simulated;
  RunSimulation(options, simulated);

  Windows w(c.language, c.clock, c.step);
  std::ostringstream shown;
  const auto lines = LinesTo(shown);
  // Attached before play begins, or the opening calls would be missing from the window's trace.
  w.main.Attach(nullptr, lines.get());
  BoxAnswerer answerer;
  DialogPlayer player(w.data, PlayDigits(c.digits));
  PlayBattles(w, player, c.battles);

  const std::vector<std::string> expected = Lines(simulated.str());
  const std::vector<std::string> actual = Lines(shown.str());
  // Two empty traces would agree with each other, so a trace of real length is required first.
  ASSERT_GT(expected.size(), 100u);
  for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
  }
  // The loop stops at the shorter trace; only this catches one that ends early or runs on.
  EXPECT_EQ(actual.size(), expected.size());
  // The digit dialog opens before the first battle and again after each one: three battles give
  // four showings.
  EXPECT_EQ(player.showings(), c.battles + 1);
  // Every battle ended with the winner's box; level-ups add theirs.
  EXPECT_GE(answerer.boxes().size(), static_cast<size_t>(c.battles));
}

INSTANTIATE_TEST_SUITE_P(
    Battles, BattleTraceTest,
    ::testing::Values(
        TraceCase{"English", 1000, 7, {"0123456789", "9876543210", "5555555555", "1234512345"}, 3, Language::English},
        TraceCase{"Chinese", 43'200'000, 12345, {"1111111111", "0000000000", "9999999999"}, 2, Language::Chinese},
        TraceCase{"Zeros", 0, 0, {"0000000000", "0000000000"}, 4, Language::English},
        TraceCase{"EightBattlesWithLevelUps",
                  5'000'000,
                  333,
                  {"9182736450", "5647382910", "3141592653", "2718281828", "1618033988"},
                  8,
                  Language::English}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vald::test
