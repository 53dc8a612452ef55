// A challenge: its link and text, the friend's champion standing for side One in
// the first digit dialog only, a refused code, and the battle sent back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Champions.h"
#include "frontend/ChallengeLink.h"
#include "frontend/ChampionCode.h"
#include "frontend/ReplayCode.h"
#include "frontend/Session.h"
#include "SessionSupport.h"
#include "sim/HeadlessDisplay.h"
#include "text/ShareTexts.h"

namespace vald {
namespace {

TEST(ChallengeLink, CarriesTheCodeThroughLinksAndCommandLines) {
  const std::string code = ChampionCode(test::NewChampion());
  EXPECT_EQ(ChallengeCodeIn(ChallengeLink("https://example.org/valdrim/", code)), code);
  struct Case {
    std::string text;
    std::optional<std::string> code;
  };
  const std::vector<Case> cases = {
      {code, code},
      {"  " + code + "\n", code},
      {"https://example.org/?lang=zh#challenge=" + code + "&x=1", code},
      {"see https://example.org/#challenge=" + code + " and fight", code},
      {"https://example.org/#challenge=", std::nullopt},
      {"   ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ChallengeCodeIn(c.text), c.code) << c.text;
}

class Messages final : public SessionScreen {
 public:
  void ShowMessage(const std::string& text, const std::string& caption) override {
    shown.push_back(caption + ": " + text);
  }
  std::vector<std::string> shown;
};

// A front end's dialog: brings the challenger into side One's column as it shows.
class ChallengedPlayer final : public ForwardingDisplay {
 public:
  ChallengedPlayer(Session& session, Display& below) : ForwardingDisplay(&below), session_(session) {}
  DigitAnswer AskDigits(const DigitQuestion& question) override {
    ++dialogs;
    foughtAtDialog.push_back(session_.ChallengeFought());
    bornFromAtDialog.push_back(session_.game().state().BornFrom[0]);
    const std::optional<Champion> challenger = session_.Challenger();
    DigitAnswer answer = ForwardingDisplay::AskDigits(question);
    if (challenger) {
      answer.champions[0] = challenger;
      answer.digits[0] = challenger->digits;
      challengedDialogs.push_back(dialogs);
    }
    return answer;
  }
  int dialogs = 0;
  std::vector<int> challengedDialogs;
  // As each dialog shows: whether the challenger's battle was fought, and what side One was born from.
  std::vector<bool> foughtAtDialog;
  std::vector<FighterDigits> bornFromAtDialog;

 private:
  Session& session_;
};

struct Challenged {
  Challenged() : clock(1000, 777), session(clock, Language::English), player(session, headless) {
    session.Attach(player, &messages, nullptr, &trace);
  }
  void PlayUntilBattles(int battles) {
    if (!headless.TimerOn()) session.StartClick();
    for (int ticks = 0; headless.BattlesEnded() < battles && ticks < 100000; ++ticks) session.ActionTimerTimer();
  }

  SteppingClock clock;
  Session session;
  HeadlessDisplay headless{{"9876543210", "5555555555", "1357913579"}, nullptr};
  ChallengedPlayer player;
  Messages messages;
  test::Lines trace;
};

TEST(SessionChallenge, TheChampionStandsForSideOneInTheFirstBattleOnly) {
  Challenged c;
  const Champion friendOf = test::NewChampion();
  ASSERT_TRUE(c.session.Challenge(ChallengeLink("https://example.org/", ChampionCode(friendOf))));
  EXPECT_EQ(c.session.Challenger(), friendOf);
  c.PlayUntilBattles(1);
  const std::string back = *c.session.Share(ShareWhat::Battle).code;
  c.PlayUntilBattles(2);
  EXPECT_EQ(c.player.challengedDialogs, std::vector<int>{1});
  EXPECT_FALSE(c.session.Challenger().has_value());
  // Fought when the next digits are asked for, and no longer once they are given.
  ASSERT_EQ(c.player.foughtAtDialog.size(), 3u);
  EXPECT_EQ(c.player.foughtAtDialog, (std::vector<bool>{false, true, false}));
  // The battle fought was the friend's champion against the digits typed.
  EXPECT_EQ(c.player.bornFromAtDialog[1], friendOf.digits);
  EXPECT_TRUE(c.messages.shown.empty());
  // Sent back, it replays as it was fought: from the champion standing, so without the dialog.
  std::vector<std::string> fought = c.trace.lines;
  ASSERT_EQ(fought[1], "dialog 0123456789 5555555555 champion 0");
  fought.erase(fought.begin() + 1);
  const std::vector<std::string> replay = test::Replayed(back);
  ASSERT_GT(replay.size(), 20u);
  EXPECT_EQ(replay, std::vector<std::string>(fought.begin(), fought.begin() + static_cast<long>(replay.size())));
}

TEST(SessionChallenge, ACodeThatDoesNotReadIsSaidOnceAndTheGamePlaysAsAlways) {
  std::string damaged = ChampionCode(test::NewChampion());
  damaged.back() = damaged.back() == '0' ? '1' : '0';
  for (const std::string& text : {damaged, std::string("https://example.org/#challenge="), std::string("hello")}) {
    Challenged c;
    EXPECT_FALSE(c.session.Challenge(text));
    ASSERT_EQ(c.messages.shown.size(), 1u) << text;
    EXPECT_EQ(c.messages.shown[0].rfind(ShareTextOf(Language::English, ShareText::ChallengeRefused) + ": ", 0), 0u);
    EXPECT_FALSE(c.session.Challenger().has_value());
    c.PlayUntilBattles(1);
    EXPECT_TRUE(c.player.challengedDialogs.empty());
    EXPECT_FALSE(c.session.ChallengeFought());
  }
}

}  // namespace
}  // namespace vald
