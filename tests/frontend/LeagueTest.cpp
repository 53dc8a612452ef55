// Leagues: the schedule, the builds of digits entries as a fresh game builds
// them, the same league on any number of workers and from the same seed only,
// every battle replayed by the session from its code as the league played it,
// and the standings' order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "LeagueSupport.h"
#include "frontend/FreshBuild.h"
#include "frontend/League.h"
#include "frontend/LeagueStandings.h"
#include "frontend/ReplayCode.h"
#include "frontend/Session.h"
#include "sim/HeadlessDisplay.h"

namespace vald {
namespace {

using test::kKnight;
using test::kPaladin;
using test::Question;

const std::string kFive = std::string("0123456789\nb: 9876543210\nc: ") + kKnight + "\nd: 5555555555\ne: 1357924680\n";

TEST(League, EveryPairMeetsAsOftenWithSidesAlternating) {
  const LeagueQuestion q = Question(kFive, 3, 1);
  ASSERT_EQ(LeagueBattleCount(q), 10u * 3);
  std::vector<std::vector<int>> onSideOne(5, std::vector<int>(5, 0));
  std::set<uint32_t> states;
  for (uint64_t battle = 0; battle < LeagueBattleCount(q); ++battle) {
    const LeagueBattle at = LeagueBattleAt(q, battle);
    ASSERT_NE(at.entries[0], at.entries[1]);
    ASSERT_LT(at.entries[0], 5u);
    ASSERT_LT(at.entries[1], 5u);
    ++onSideOne[at.entries[0]][at.entries[1]];
    states.insert(at.draw.generatorState);
    if (battle % 3 == 0) {
      EXPECT_LT(at.entries[0], at.entries[1]) << "a pair's first meeting puts the earlier entry on side One";
    }
  }
  for (size_t i = 0; i < 5; ++i) {
    for (size_t j = i + 1; j < 5; ++j) {
      EXPECT_EQ(onSideOne[i][j], 2) << i << " against " << j;
      EXPECT_EQ(onSideOne[j][i], 1) << j << " against " << i;
    }
  }
  EXPECT_EQ(states.size(), LeagueBattleCount(q));
}

TEST(League, DigitsAreBuiltOnceAsAFreshGameBuildsThem) {
  const LeagueQuestion q = Question(kFive, 2, 42);
  const std::vector<FighterEntry> fighters = LeagueFighters(q);
  ASSERT_EQ(fighters.size(), 5u);
  EXPECT_EQ(fighters[2], q.entries[2].fighter);  // a champion stands as its code says
  for (const size_t e : {0u, 1u, 3u, 4u}) {
    SCOPED_TRACE(e);
    ASSERT_TRUE(fighters[e].champion);
    EXPECT_EQ(fighters[e].digits, q.entries[e].fighter.digits);
    // A fresh game's first battle with these digits on side One, on a clock that reads the build's reading.
    SteppingClock clock(DrawForBattle(~q.seed, e).clockReading, 0);
    Session session(clock, Language::English);
    HeadlessDisplay headless({q.entries[e].text, "0000000000"}, nullptr);
    session.Attach(headless, nullptr, nullptr);
    session.StartClick();
    EXPECT_EQ(fighters[e].champion->fighter, session.game().state().Fighters[0]);
    EXPECT_EQ(BuildAsFreshGame(fighters[e].digits, DrawForBattle(~q.seed, e).clockReading), *fighters[e].champion);
  }
  // Another seed, other readings: other fighters.
  EXPECT_NE(LeagueFighters(Question(kFive, 2, 43))[0], fighters[0]);
}

TEST(League, TheSameLeagueOnAnyNumberOfWorkersAndFromTheSameSeedOnly) {
  // Not a whole number of the workers' takes.
  const LeagueQuestion q = Question(kFive + "f: " + kPaladin + "\n7777777777\n", 7, 9);
  const std::optional<LeagueResult> one = PlayLeague(q, 1);
  ASSERT_TRUE(one.has_value());
  ASSERT_EQ(one->battles.size(), 21u * 7);
  OddsProgress progress;
  EXPECT_EQ(PlayLeague(q, 2, &progress), one);
  EXPECT_EQ(progress.Done(), 21u * 7);
  EXPECT_EQ(PlayLeague(q, 3), one);
  EXPECT_EQ(PlayLeague(q, 0), one);
  LeagueQuestion other = q;
  other.seed = 10;
  EXPECT_NE(PlayLeague(other, 2), one);

  // Each battle is the arena's battle of the two fighters from the battle's draw.
  OddsArena arena;
  for (uint64_t battle = 0; battle < one->battles.size(); ++battle) {
    const LeagueBattle at = LeagueBattleAt(q, battle);
    EXPECT_EQ(arena.Play({one->fighters[at.entries[0]], one->fighters[at.entries[1]]}, at.draw), one->battles[battle]);
  }
}

TEST(League, ACancelledLeagueGivesNothing) {
  const LeagueQuestion q = Question(kFive, kMostMeetings, 0);
  OddsProgress progress;
  progress.Cancel();
  EXPECT_EQ(PlayLeague(q, 2, &progress), std::nullopt);
  EXPECT_EQ(progress.Done(), 0u);

  // Cancelled while it runs: the battles played so far are not a league.
  std::string sixtyFour;
  for (int e = 0; e < 64; ++e) sixtyFour += std::to_string(1'000'000'000 + e * 7'654'321) + "\n";
  const LeagueQuestion large = Question(sixtyFour, kMostMeetings, 0);
  OddsProgress running;
  std::optional<LeagueResult> result{LeagueResult{}};
  std::thread asker([&] { result = PlayLeague(large, 2, &running); });
  while (running.Done() < 1'000) std::this_thread::yield();
  running.Cancel();
  asker.join();
  EXPECT_EQ(result, std::nullopt);
  EXPECT_LT(running.Done(), LeagueBattleCount(large));
}

TEST(League, EveryBattleReplaysFromItsCodeAsTheLeaguePlayedIt) {
  const LeagueQuestion q = Question(kFive, 4, 2026);
  const LeagueResult result = *PlayLeague(q, 2);
  int wins[2] = {0, 0};
  for (uint64_t battle = 0; battle < result.battles.size(); ++battle) {
    SCOPED_TRACE(battle);
    const std::string code = ReplayCode(LeagueBattleRecord(q, result.fighters, battle));
    const ReadReplay read = ReadReplayCode(code);
    ASSERT_EQ(read.problem, CodeProblem::None);
    EXPECT_EQ(ReplayCode(read.record), code);

    UtcClock unused;
    Session session(unused, Language::English);
    HeadlessDisplay headless({}, nullptr);
    session.Attach(headless, nullptr, nullptr);
    ASSERT_TRUE(session.PlayReplay(code));
    for (int ticks = 0; session.Replay() == ReplayState::Playing && ticks < 100'000; ++ticks)
      session.ActionTimerTimer();
    EXPECT_EQ(session.Replay(), ReplayState::Ended);
    const BattleOutcome& played = result.battles[battle];
    EXPECT_EQ(headless.Falls(OtherSide[played.winner]), 1);
    EXPECT_EQ(headless.Falls(played.winner), 0);
    EXPECT_EQ(static_cast<uint32_t>(headless.Actions()), played.actions);
    ++wins[played.winner];
  }
  // Both sides win some: the replays are of battles that differ.
  EXPECT_GT(wins[0] * wins[1], 0);
}

TEST(League, StandingsCountEveryBattleAndPartTiesByTheirOwnMeetings) {
  // Three entries, one meeting a pair, sides as scheduled: (0, 1), (0, 2), (1, 2).
  const LeagueQuestion q = Question("0123456789\n9876543210\n5555555555\n", 1, 0);
  auto outcomes = [](int a, int b, int c) { return std::vector<BattleOutcome>{{a, 10}, {b, 10}, {c, 10}}; };
  struct Case {
    const char* name;
    std::vector<BattleOutcome> battles;
    std::vector<size_t> order;
  };
  const Case cases[] = {
      // 0 beats 1 and 2, 1 beats 2.
      {"a clear order", outcomes(0, 0, 0), {0, 1, 2}},
      // 2 beats 0 and 1; 0 beats 1.
      {"the last entry first", outcomes(0, 1, 1), {2, 0, 1}},
      // 0 beats 1, 2 beats 0, 1 beats 2: a cycle, one win each; all tied among themselves: entry order.
      {"a cycle", outcomes(0, 1, 0), {0, 1, 2}},
      // 1 beats 0, 0 beats 2, 1 beats 2.
      {"the middle entry first", outcomes(1, 0, 0), {1, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LeagueStandings s = Standings(q, c.battles);
    ASSERT_EQ(s.table.size(), 3u);
    uint32_t wins = 0;
    for (size_t place = 0; place < 3; ++place) {
      const Standing& row = s.table[place];
      EXPECT_EQ(row.entry, c.order[place]);
      EXPECT_EQ(row.wins + row.losses, 2u);
      EXPECT_DOUBLE_EQ(row.share, row.wins / 2.0);
      wins += row.wins;
      if (place > 0) {
        EXPECT_GE(s.table[place - 1].wins, row.wins);
        EXPECT_GE(s.table[place - 1].rating + 1e-9, row.rating);  // equal wins, equal ratings but for rounding
      }
    }
    EXPECT_EQ(wins, 3u);
  }

  // Two ties on wins: each parted by the meeting between the two, against entry order in the first.
  const LeagueQuestion four = Question("0123456789\n9876543210\n5555555555\n1111111111\n", 1, 0);
  // The winning entry of pairs (0,1) (0,2) (0,3) (1,2) (1,3) (2,3): wins 1, 2, 2, 1.
  const size_t winners[] = {1, 2, 0, 2, 1, 3};
  std::vector<BattleOutcome> battles;
  for (uint64_t battle = 0; battle < 6; ++battle) {
    battles.push_back({LeagueBattleAt(four, battle).entries[0] == winners[battle] ? 0 : 1, 10});
  }
  const LeagueStandings s = Standings(four, battles);
  EXPECT_EQ(s.headToHead[2][1], 1u);
  EXPECT_EQ(s.headToHead[1][2], 0u);
  std::vector<size_t> order;
  for (const Standing& row : s.table) order.push_back(row.entry);
  EXPECT_EQ(order, (std::vector<size_t>{2, 1, 0, 3}));
}

}  // namespace
}  // namespace vald
