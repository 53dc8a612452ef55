// The odds in the windows: the digit dialog's line and the main window's odds
// window show PlayOdds' own answer for the fighters as they stand; a change of
// column or a closing stops the battles, and no answer to an older question
// shows; the battle on screen goes on tick for tick as if no odds were played.
#include <gtest/gtest.h>

#include <QTest>
#include <sstream>

#include "UiTestSupport.h"
#include "frontend/OddsAsked.h"
#include "frontend/OddsWording.h"
#include "sim/Simulator.h"
#include "text/OddsTexts.h"
#include "ui/windows/OddsLabel.h"
#include "ui/windows/OddsRunner.h"
#include "ui/windows/OddsWindow.h"

namespace vald::test {
namespace {

// Checks the odds shown in the digit dialog and in the battle's odds window against a direct
// PlayOdds call on the same question. The helpers turn two digit strings into that question. The
// dialog tests act inside a DialogPlayer callback while AskDigits has the dialog open, copy what
// they see into locals, and compare after it has closed. The last tests drive an OddsRunner on its
// own, and then open the odds window in the middle of a battle whose trace must stay equal to the
// simulator's.
FighterEntry Entry(const char* text) { return *ReadFighterEntry(text).entry; }

// Uses the shown battle count and seed, because a tally can only be compared for equality when
// both sides play the same battles. Both strings must read as valid entries, as Entry dereferences
// the result without a check.
OddsQuestion Shown(const char* one, const char* two) {
  return {{Entry(one), Entry(two)}, kShownOddsBattles, kShownOddsSeed};
}

OddsTally Played(const OddsQuestion& question) { return *PlayOdds(question); }

class DialogOddsTest : public ::testing::TestWithParam<Language> {};

TEST_P(DialogOddsTest, ShowsPlayOddsAnswerForTheTypedColumns) {
  const Language language = GetParam();
  Windows w(language);
  w.main.show();
  // Declared outside the callback so that they outlive the dialog, which is gone when AskDigits
  // returns.
  std::optional<OddsTally> shown;
  QString said;
  DialogPlayer player(w.data, [&](DigitDialog& dialog, int) {
    TypeInto(dialog, 0, QStringLiteral("0123456789"));
    TypeInto(dialog, 1, QStringLiteral("9876543210"));
    EXPECT_FALSE(dialog.odds().isVisible());
    dialog.ShowOdds(true);
    EXPECT_TRUE(dialog.odds().isVisible());
    // The answer comes through the event loop, so events are run until one shows instead of
    // reading it straight after ShowOdds.
    RunUntil([&] { return dialog.odds().Shown().has_value(); });
    shown = dialog.odds().Shown();
    said = dialog.odds().text();
    PressOK(dialog);
  });
  AskDigits(w);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(*shown, Played(Shown("0123456789", "9876543210")));
  // The wording comes as separate lines. The break goes before each line but the first, so the
  // expected text has none at its end.
  std::string worded;
  for (const std::string& line : OddsWording(language, *shown)) worded += (worded.empty() ? "" : "\n") + line;
  EXPECT_EQ(said.toStdString(), worded);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogOddsTest, ::testing::Values(Language::English, Language::Chinese),
                         [](const auto& tested) { return tested.param == Language::English ? "English" : "Chinese"; });

TEST(DialogOdds, AChangedColumnShowsOnlyTheNewQuestionsAnswer) {
  Windows w;
  w.main.show();
  const OddsTally before = Played(Shown("0123456789", "9876543210"));
  const OddsTally after = Played(Shown("0123456789", "5876543210"));
  // With equal tallies the test could not tell an answer to the old question from one to the new.
  ASSERT_NE(before, after);
  std::optional<OddsTally> shown;
  DialogPlayer player(w.data, [&](DigitDialog& dialog, int) {
    TypeInto(dialog, 0, QStringLiteral("0123456789"));
    TypeInto(dialog, 1, QStringLiteral("9876543210"));
    dialog.ShowOdds(true);
    // The 5 takes the place of the first digit, so 9876543210 becomes 5876543210, the column that
    // the expected tally was played with. It is typed without waiting for the first question's
    // answer.
    TypeInto(dialog, 1, QStringLiteral("5"));
    // Looked at after every event: the first answer that shows is the new one's.
    RunUntil([&] { return dialog.odds().Shown().has_value(); });
    shown = dialog.odds().Shown();
    PressOK(dialog);
  });
  AskDigits(w);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(*shown, after);
}

TEST(DialogOdds, AnOpenBoxWithoutADigitAsksNothingAndSaysWhy) {
  Windows w;
  w.main.show();
  QString said;
  // Starts as true, so that the test fails if the callback never sets it.
  bool running = true;
  DialogPlayer player(w.data, [&](DigitDialog& dialog, int) {
    TypeInto(dialog, 0, QStringLiteral("0123456789"));
    // The x in the sixth place leaves a box without a digit.
    TypeInto(dialog, 1, QStringLiteral("98765x3210"));
    dialog.ShowOdds(true);
    // Leaves time for events, so that the text and the runner are read once things have settled.
    QTest::qWait(50);
    said = dialog.odds().text();
    running = dialog.odds().runner().Running();
    // The column is made whole again before OK is pressed.
    TypeInto(dialog, 1, QStringLiteral("9876543210"));
    PressOK(dialog);
  });
  AskDigits(w);
  EXPECT_EQ(said.toStdString(), OddsTextOf(Language::English, OddsText::NeedsDigits));
  EXPECT_FALSE(running);
}

TEST(DialogOdds, ClosingTheDialogStopsTheBattlesAndNothingShowsAfter) {
  Windows w;
  w.main.show();
  bool runningAtOk = false;
  DialogPlayer player(w.data, [&](DigitDialog& dialog, int) {
    TypeInto(dialog, 0, QStringLiteral("0123456789"));
    TypeInto(dialog, 1, QStringLiteral("9876543210"));
    dialog.ShowOdds(true);
    // Read straight after ShowOdds, with no events run between, so that OK is known to be pressed
    // while battles are still being played.
    runningAtOk = dialog.odds().runner().Running();
    PressOK(dialog);
  });
  AskDigits(w);
  EXPECT_TRUE(runningAtOk);
  EXPECT_FALSE(w.data.odds().runner().Running());
  // As long as the whole question takes, had it gone on, and then its events.
  const OddsTally whole = Played(Shown("0123456789", "9876543210"));
  // Handles events while waiting, so an answer left over from the closed dialog would have its
  // chance to show.
  QTest::qWait(100);
  EXPECT_FALSE(w.data.odds().Shown().has_value());
  EXPECT_TRUE(w.data.odds().text().isEmpty());
  // Asked for once, the odds show again at the next showing, for its columns.
  std::optional<OddsTally> next;
  // This callback neither calls ShowOdds nor types. The odds must come by themselves, and equal
  // the earlier tally because the columns still hold the same digits.
  DialogPlayer again(w.data, [&](DigitDialog& dialog, int) {
    RunUntil([&] { return dialog.odds().Shown().has_value(); });
    next = dialog.odds().Shown();
    PressOK(dialog);
  });
  AskDigits(w);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(*next, whole);
}

TEST(OddsRunner, ACancelledQuestionIsNeverAnswered) {
  std::vector<OddsTally> answers;
  OddsRunner runner([&](const OddsTally& tally) { answers.push_back(tally); }, nullptr);
  OddsQuestion endless = Shown("0123456789", "9876543210");
  // A billion battles cannot finish within the test, so Running is not a race against the end, and
  // an answer could only come from a question that was not stopped.
  endless.battles = 1'000'000'000;
  runner.Ask(endless);
  EXPECT_TRUE(runner.Running());
  runner.Cancel();
  EXPECT_FALSE(runner.Running());
  QTest::qWait(50);
  EXPECT_TRUE(answers.empty());

  // An endless question replaced by a short one: only the short one's answer comes.
  OddsQuestion shortOne = Shown("1111111111", "2222222222");
  shortOne.battles = 300;
  runner.Ask(endless);
  // Asked without a Cancel between, so Ask itself must drop the question under way.
  runner.Ask(shortOne);
  RunUntil([&] { return !answers.empty(); });
  // A second wait after the first answer, to catch any further one before the count is checked.
  QTest::qWait(50);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], Played(shortOne));
}

TEST(BattleOddsWindow, NothingOpensBeforeTheFightersAreBuilt) {
  Windows w;
  w.main.show();
  EXPECT_FALSE(w.main.ShowBattleOdds());
  EXPECT_EQ(w.main.oddsWindow(), nullptr);
}

TEST(BattleOddsWindow, ShowsTheFightersOddsWhileTheBattleGoesOnTickForTick) {
  const std::vector<std::string> digits{"0123456789", "9876543210", "5555555555", "1234512345"};
  constexpr int kBattles = 3;
  // The reference trace, made without windows. The clock start of 1000, the step of 7 and the
  // digits must match those given to the windows below, or the two traces would differ for reasons
  // other than the odds.
  SimOptions options;
  options.battles = kBattles;
  options.clock = 1000;
  options.clockStep = 7;
  options.output = SimOutput::Trace;
  options.digits = digits;
  std::ostringstream simulated;
  RunSimulation(options, simulated);

  Windows w(Language::English, 1000, 7);
  std::ostringstream shown;
  const auto lines = LinesTo(shown);
  w.main.Attach(nullptr, lines.get());
  BoxAnswerer answerer;
  DialogPlayer player(w.data, PlayDigits(digits));
  std::optional<OddsQuestion> asked;
  int ticksWhileRunning = 0;
  TickWatch watch(*w.Control<QTimer>("ActionTimer"), [&](int tick) {
    if (tick == 2) {
      // The question is copied at the moment the window opens, because the fighters change as the
      // battle goes on and the answer belongs to how they stood at this tick.
      asked = BattleOdds(w.session());
      EXPECT_TRUE(w.main.ShowBattleOdds());
    } else if (w.main.oddsWindow() && w.main.oddsWindow()->odds().runner().Running()) {
      ++ticksWhileRunning;
    }
    return true;
  });
  PlayBattles(w, player, kBattles);

  EXPECT_EQ(shown.str(), simulated.str());
  // Proves that ticks and odds did overlap; without it the equal traces would say nothing about
  // one disturbing the other.
  EXPECT_GT(ticksWhileRunning, 0);
  ASSERT_TRUE(asked.has_value());
  OddsWindow* window = w.main.oddsWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  RunUntil([&] { return window->odds().Shown().has_value(); });
  EXPECT_EQ(*window->odds().Shown(), Played(*asked));
  // Closed, it stops.
  window->close();
  // Closing leaves the window object alive, so its runner can still be asked.
  EXPECT_FALSE(window->odds().runner().Running());
}

}  // namespace
}  // namespace vald::test
