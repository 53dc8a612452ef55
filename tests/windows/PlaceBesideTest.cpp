// Where a replay's window goes beside the game's: it hides nothing of it where the
// screen has room, and leaves the game's title bar showing where it has not.
#include <gtest/gtest.h>

#include <ostream>

#include "ui/windows/PlaceBeside.h"

namespace vald {
namespace {

// Runs PlaceBeside over a table of screens and compares the corner it gives with the expected one.
// Whatever the row, the second window must also keep clear of the first one's title bar and not
// pass the screen's left edge.
struct Placing {
  const char* name;
  QRect first;
  QSize second;
  QRect available;
  QPoint placed;
};

void PrintTo(const Placing& p, std::ostream* out) { *out << p.name; }

constexpr int kTitleBar = 30;

class PlaceBesideTest : public ::testing::TestWithParam<Placing> {};

TEST_P(PlaceBesideTest, HidesNothingOfTheFirstWhereTheScreenHasRoom) {
  const Placing& p = GetParam();
  const QPoint placed = PlaceBeside(p.first, p.second, p.available, kTitleBar);
  EXPECT_EQ(placed, p.placed);
  const QRect second(placed, p.second);
  // Only the top 30 pixels of the first window count here, since the rest may be covered on a
  // small screen.
  const QRect firstTitleBar(p.first.topLeft(), QSize(p.first.width(), kTitleBar));
  EXPECT_FALSE(second.intersects(firstTitleBar));
  EXPECT_GE(second.left(), p.available.left());
}

// The expected corners leave a gap of 8: to the right 100 + 440 + 8 = 548, to the left 600 - 440 -
// 8 = 152. Where neither side fits, the window goes 30 + 8 = 38 right and down, giving 138, 138.
// The screen's edges then limit it: 350 + 38 = 388 becomes 800 - 440 = 360, and a top of 900
// becomes 1080 - 263 = 817.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideTest,
    ::testing::Values(
        Placing{"RightWhenThereIsRoom", {100, 100, 440, 263}, {440, 263}, {0, 0, 1920, 1080}, {548, 100}},
        Placing{"RightToTheVeryEdge", {100, 100, 440, 263}, {440, 263}, {0, 0, 988, 1080}, {548, 100}},
        Placing{"LeftWhenTheRightIsShort", {600, 100, 440, 263}, {440, 263}, {0, 0, 1100, 1080}, {152, 100}},
        Placing{"LeftToTheVeryEdge", {448, 50, 440, 263}, {440, 263}, {0, 0, 1000, 800}, {0, 50}},
        Placing{"BelowTheTitleBarOnASmallScreen", {100, 100, 440, 263}, {440, 263}, {0, 0, 800, 600}, {138, 138}},
        Placing{"KeptOnTheScreenWhenBelow", {350, 100, 440, 263}, {440, 263}, {0, 0, 800, 600}, {360, 138}},
        Placing{"RaisedToStayOnTheScreenBeside", {100, 900, 440, 263}, {440, 263}, {0, 0, 1920, 1080}, {548, 817}},
        Placing{"AScreenNotAtTheOrigin", {1920, 0, 440, 263}, {440, 263}, {1920, 0, 1024, 768}, {2368, 0}}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vald
