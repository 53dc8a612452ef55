// The session around the rules: what it keeps, what it shares and when, how a
// replay plays and ends; the cases players found, one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../GameTestAccess.h"
#include "core/VirtualKeyCodes.h"
#include "frontend/ChampionCode.h"
#include "frontend/ReplayCode.h"
#include "frontend/Session.h"
#include "SessionSupport.h"
#include "sim/HeadlessDisplay.h"
#include "text/ShareTexts.h"

namespace vald {
namespace {

using test::Lines;
using test::MemoryShelf;
using test::Replayed;

class Messages final : public SessionScreen {
 public:
  void ShowMessage(const std::string& text, const std::string&) override { shown.push_back(text); }
  void ReplayChanged() override { ++replayChanges; }
  std::vector<std::string> shown;
  int replayChanges = 0;
};

// A headless display whose digit dialog and boxes may do more than answer.
class Player final : public Display {
 public:
  explicit Player(std::vector<std::string> digits) : headless(std::move(digits), nullptr) {}

  void SetFighterLeft(int side, int x) override { headless.SetFighterLeft(side, x); }
  void DrawFighter(int side, int pose, int c) override { headless.DrawFighter(side, pose, c); }
  void OverlayEffect(int side, int cell) override { headless.OverlayEffect(side, cell); }
  void DrawGrave(int side) override { headless.DrawGrave(side); }
  void SetStatus(const std::string& text) override { headless.SetStatus(text); }
  void RefreshStats(const TFighter (&f)[2]) override { headless.RefreshStats(f); }
  void SetValueLabel(int side, int row, const std::string& text) override { headless.SetValueLabel(side, row, text); }
  void SetStartCaption(const std::string& text) override { headless.SetStartCaption(text); }
  void SetTimerOn(bool on) override { headless.SetTimerOn(on); }
  void ProcessMessages() override { headless.ProcessMessages(); }
  DigitAnswer AskDigits(const DigitQuestion& question) override {
    DigitAnswer answer = headless.AskDigits(question);
    if (inDialog) inDialog(question, answer);
    return answer;
  }
  void MessageBox(const std::string& text, const std::string& caption) override {
    if (inBox) inBox();
    headless.MessageBox(text, caption);
  }

  HeadlessDisplay headless;
  std::function<void(const DigitQuestion&, DigitAnswer&)> inDialog;
  std::function<void()> inBox;
};

// A session played on a stepping clock, its display calls traced.
struct Played {
  explicit Played(std::vector<std::string> digits, ChampionShelf* shelf = nullptr, SessionScreen* screen = nullptr)
      : clock(1000, 777), session(clock, Language::English), player(std::move(digits)) {
    session.Attach(player, screen, shelf, &trace);
  }
  void PlayUntilBattles(int battles) {
    if (!player.headless.TimerOn()) session.StartClick();
    for (int ticks = 0; player.headless.BattlesEnded() < battles && ticks < 100000; ++ticks) session.ActionTimerTimer();
  }

  SteppingClock clock;
  Session session;
  Player player;
  Lines trace;
};

const std::vector<std::string> kDigits = {"0123456789", "9876543210", "5555555555", "1357913579", "2468024680"};

// A winning streak keeps one place for its champion, holding its latest state.
TEST(SessionKeeping, AStreakKeepsOnePlaceForItsChampion) {
  MemoryShelf shelf;
  Played played({"9999999999", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
                 "0000000000", "0000000000", "0000000000", "0000000000"},
                &shelf);
  // A side that wins again keeps its fighter; the loser's is new.
  std::vector<int> winners;
  played.player.inDialog = [&](const DigitQuestion& question, DigitAnswer&) {
    if (question.keptSide != kNobody) winners.push_back(question.keptSide);
  };
  played.PlayUntilBattles(8);
  size_t fighters = 0;
  for (size_t i = 0; i < winners.size(); ++i) fighters += i == 0 || winners[i] != winners[i - 1] ? 1 : 0;
  ASSERT_LT(fighters, winners.size()) << "no streak in these battles";
  const KeptChampions& kept = played.session.Kept();
  EXPECT_EQ(kept.Entries().size(), fighters);
  EXPECT_EQ(kept.Entries().front().code, *played.session.LastWinnerCode());
  EXPECT_EQ(shelf.text, kept.Text());
}

// The winner is kept as the battle is won: a window closed while its box is open keeps it.
TEST(SessionKeeping, TheWinnerIsKeptBeforeAnyBox) {
  MemoryShelf shelf;
  Played played(kDigits, &shelf);
  bool closed = false;
  played.player.inBox = [&] {
    if (closed) return;
    closed = true;
    EXPECT_EQ(played.session.Kept().Entries().size(), 1u);
    played.session.CloseDisplay();
  };
  // The window's timer goes with it.
  played.session.StartClick();
  for (int ticks = 0; !closed && ticks < 100000; ++ticks) played.session.ActionTimerTimer();
  EXPECT_TRUE(closed);
  ASSERT_TRUE(shelf.text.has_value());
  EXPECT_EQ(KeptChampions::Parse(*shelf.text, ReadsAsChampion)->Entries().size(), 1u);
}

TEST(SessionKeeping, WithoutAShelfNothingIsKeptAndTheListSaysSo) {
  Played played(kDigits);
  played.PlayUntilBattles(2);
  EXPECT_TRUE(played.session.Kept().Entries().empty());
  EXPECT_TRUE(played.session.LastWinnerCode().has_value());
  EXPECT_EQ(played.session.EmptyKeptNote(), ShareTextOf(Language::English, ShareText::KeepingOff));
}

TEST(SessionKeeping, AKeptTextThatDoesNotReadIsSetAsideWithAMessage) {
  MemoryShelf shelf;
  shelf.text = "valdrim-champions 1\n5 NOCODE\nend\n";
  Messages messages;
  Played played(kDigits, &shelf, &messages);
  EXPECT_EQ(shelf.aside, "valdrim-champions 1\n5 NOCODE\nend\n");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].find("aside"), std::string::npos);
  EXPECT_EQ(played.session.EmptyKeptNote(), ShareTextOf(Language::English, ShareText::NoneKept));
}

// Random draws from the rules' generator; with a champion brought in for the
// loser, nothing reseeds it before the next battle. The code carries the draws.
TEST(SessionRecord, RandomThenAChampionReplaysExactly) {
  Played played(kDigits);
  played.player.inDialog = [&](const DigitQuestion& question, DigitAnswer& answer) {
    if (question.keptSide == kNobody) return;
    for (int i = 0; i < 200; ++i) played.session.RollDigit();
    answer.champions[OtherSide[question.keptSide]] =
        ReadChampionCode(*played.session.ChampionCodeOf(question.keptSide)).champion;
  };
  played.PlayUntilBattles(3);
  const std::vector<std::string> replay = Replayed(*played.session.Share(ShareWhat::Run).code);
  EXPECT_EQ(replay, std::vector<std::string>(played.trace.lines.begin(),
                                             played.trace.lines.begin() + static_cast<long>(replay.size())));
  EXPECT_GT(replay.size(), played.trace.lines.size() / 2);
}

// Random rolls the winner's greyed column too and OK stores it: the winner's code
// still carries the digits it was born from.
TEST(SessionRecord, AWinnersCodeKeepsTheDigitsItWasBornFrom) {
  Played played(kDigits);
  played.player.inDialog = [](const DigitQuestion& question, DigitAnswer& answer) {
    if (question.keptSide != kNobody) answer.digits[question.keptSide] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  };
  played.PlayUntilBattles(2);
  const int winner = played.session.game().state().Attacker;
  const std::optional<std::string> code = played.session.ChampionCodeOf(winner);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(ReadChampionCode(*code).champion.digits, played.session.game().state().BornFrom[winner]);
  EXPECT_EQ(ReadReplayCode(*played.session.Share(ShareWhat::Battle).code).problem, CodeProblem::None);
  EXPECT_EQ(ReadReplayCode(*played.session.Share(ShareWhat::Run).code).problem, CodeProblem::None);
}

// A restore key before the first battle leaves side One a record no build made; the run still reads.
TEST(SessionRecord, ARestoreKeyBeforeTheFirstBattleStillGivesAPlayableRun) {
  Played played(kDigits);
  played.session.RestoreKeys('A', true, true);
  played.PlayUntilBattles(1);
  const std::string code = *played.session.Share(ShareWhat::Run).code;
  ASSERT_EQ(ReadReplayCode(code).problem, CodeProblem::None);
  EXPECT_EQ(Replayed(code).front(), played.trace.lines.front());
}

// This battle is the one on screen: paused in the second battle, its code is the second's.
TEST(SessionSharing, ThisBattleIsTheOneOnScreen) {
  Played played(kDigits);
  EXPECT_FALSE(played.session.CanShare(ShareWhat::Battle));
  EXPECT_EQ(played.session.Share(ShareWhat::Battle).said, ShareTextOf(Language::English, ShareText::NothingToShare));
  played.PlayUntilBattles(1);
  // The first battle's end is still on screen until the second has a tick.
  const std::string first = *played.session.Share(ShareWhat::Battle).code;
  for (int i = 0; i < 3; ++i) played.session.ActionTimerTimer();
  played.session.StartClick();  // Stop
  const std::string second = *played.session.Share(ShareWhat::Battle).code;
  EXPECT_NE(first, second);
  const std::vector<std::string> replay = Replayed(second);
  EXPECT_EQ(std::count(replay.begin(), replay.end(), "tick"), 3);
  const std::vector<std::string> firstReplay = Replayed(first);
  EXPECT_EQ(firstReplay.back(), "start-click");  // its end, where the next digits were asked
}

// Asked in the open dialog, a share is answered there, with the battle that just ended.
TEST(SessionSharing, AnsweredAtOnceInTheOpenDialog) {
  Played played(kDigits);
  std::string code;
  size_t linesThen = 0;
  played.player.inDialog = [&](const DigitQuestion& question, DigitAnswer&) {
    if (question.keptSide == kNobody || !code.empty()) return;
    code = *played.session.Share(ShareWhat::Battle).code;
    linesThen = played.trace.lines.size();
  };
  played.PlayUntilBattles(2);
  ASSERT_FALSE(code.empty());
  // Up to its last box, before the next digits: the play's lines then, from the first tick.
  const std::vector<std::string> replay = Replayed(code);
  const std::vector<std::string> ticks(std::find(replay.begin(), replay.end(), "tick"), replay.end());
  const std::vector<std::string>& play = played.trace.lines;
  ASSERT_GE(linesThen, ticks.size());
  EXPECT_TRUE(std::equal(ticks.begin(), ticks.end(), play.begin() + static_cast<long>(linesThen - ticks.size())));
}

// A replay plays, pauses and ends; then Start begins a game of the player's own.
TEST(SessionReplay, EndsWhereThePlayerCanGoOn) {
  Played played(kDigits);
  played.PlayUntilBattles(1);
  const std::string code = *played.session.Share(ShareWhat::Battle).code;

  Messages messages;
  Played viewer({"1111111111", "2222222222"}, nullptr, &messages);
  EXPECT_FALSE(viewer.session.PlayReplay("R2-NOT-A-CODE"));
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(viewer.session.Replay(), ReplayState::None);

  ASSERT_TRUE(viewer.session.PlayReplay(code));
  EXPECT_EQ(viewer.session.Replay(), ReplayState::Playing);
  viewer.session.StartClick();
  EXPECT_EQ(viewer.session.Replay(), ReplayState::Paused);
  EXPECT_FALSE(viewer.player.headless.TimerOn());
  viewer.session.ActionTimerTimer();  // a tick that was on its way changes nothing while paused
  viewer.session.StartClick();
  EXPECT_TRUE(viewer.player.headless.TimerOn());
  viewer.session.RestoreKeys(kKeyF1, true, false);  // keys are the replay's own
  EXPECT_FALSE(viewer.session.CanShare(ShareWhat::Run));
  for (int ticks = 0; viewer.session.Replay() != ReplayState::Ended && ticks < 100000; ++ticks) {
    viewer.session.ActionTimerTimer();
  }
  EXPECT_EQ(viewer.session.Replay(), ReplayState::Ended);
  EXPECT_FALSE(viewer.player.headless.TimerOn());

  viewer.session.StartClick();
  EXPECT_EQ(viewer.session.Replay(), ReplayState::None);
  EXPECT_TRUE(viewer.player.headless.TimerOn());
  EXPECT_EQ(viewer.session.game().state().Fighters[0].Level, 1);
  EXPECT_TRUE(viewer.session.CanShare(ShareWhat::Run));
  EXPECT_GE(messages.replayChanges, 5);
}

}  // namespace
}  // namespace vald
