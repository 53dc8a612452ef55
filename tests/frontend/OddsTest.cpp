// The odds: their battles are the rules' battles, as the full game plays them
// through the session; the tally depends on the fighters, the count and the seed
// alone; a run can be stopped; the interval at its edges.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../SessionBattle.h"
#include "frontend/ChampionCode.h"
#include "frontend/Odds.h"
#include "frontend/OddsWording.h"
#include "frontend/OddsArena.h"
#include "frontend/WilsonInterval.h"

namespace vald {
namespace {

// A Knight of level 3.
constexpr char kChampion[] = "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE";
// The last winners of valdrim-sim --codes --clock 0 --battles 70 with 9999999999 1111111111
// 2222222222 8888888888 (a Paladin of level 24) and with 3141592653 2718281828 1414213562 (a Crown
// Knight of level 24).
constexpr char kPromoted[] = "C19G2-HMHM1-4QJJ9-8DS32-NEFH2-313MD-E70Y3-2E";
constexpr char kRival[] = "C13G2-VPVPE-WJ8K8-5DD2K-N8QH2-2BPG7-69MAD-DS";

FighterEntry Entry(const std::string& text) { return *ReadFighterEntry(text).entry; }

TEST(Odds, TheChampionsOfTheTableAreWhatTheySay) {
  const TFighter champion = Entry(kChampion).champion->fighter;
  EXPECT_EQ(champion.Class, 0);
  EXPECT_EQ(champion.Level, 3);
  EXPECT_EQ(Entry(kPromoted).champion->fighter.Class, 4);
  EXPECT_EQ(Entry(kRival).champion->fighter.Class, 1);
}

TEST(Odds, ArenaBattlesAreTheSessionsBattles) {
  struct Pair {
    const char* name;
    std::string one, two;
    bool contest;  // each side wins some of the battles
  };
  const Pair pairs[] = {
      {"new fighters", "0123456789", "9876543210", true},
      {"a mirror match", "5555555555", "5555555555", true},
      {"a promoted champion against digits", kPromoted, "0000000000", false},
      {"digits against a champion", "9999999999", kChampion, true},
      {"both champions, promoted", kPromoted, kRival, true},
      {"a champion's mirror match", kPromoted, kPromoted, true},
  };
  OddsArena arena;  // one arena for every battle, as a worker plays them
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    const std::array<FighterEntry, 2> sides{Entry(pair.one), Entry(pair.two)};
    int wins[2] = {0, 0};
    for (uint64_t battle = 0; battle < 40; ++battle) {
      SCOPED_TRACE(battle);
      const BattleDraw draw = DrawForBattle(2026, battle);
      const BattleOutcome outcome = arena.Play(sides, draw);
      EXPECT_EQ(outcome, test::SessionBattle(pair.one, pair.two, draw));
      ++wins[outcome.winner];
    }
    // The draws make the battles differ.
    if (pair.contest) {
      EXPECT_GT(wins[0] * wins[1], 0) << wins[0] << " to " << wins[1];
    }
  }
}

// Any two sides: random digits, or now and then one of the champions above.
TEST(Odds, ArenaBattlesAreTheSessionsBattlesForRandomSides) {
  std::mt19937 random(36);
  const std::string champions[] = {kChampion, kPromoted, kRival};
  auto side = [&] {
    if (random() % 4 == 0) return champions[random() % 3];
    std::string digits;
    for (int row = 0; row < 10; ++row) digits += static_cast<char>('0' + random() % 10);
    return digits;
  };
  OddsArena arena;
  for (int pair = 0; pair < 60; ++pair) {
    const std::string one = side();
    const std::string two = side();
    const BattleDraw draw = DrawForBattle(random(), random() % 1000);
    SCOPED_TRACE(one + " against " + two);
    EXPECT_EQ(arena.Play({Entry(one), Entry(two)}, draw), test::SessionBattle(one, two, draw));
  }
}

TEST(Odds, TheTallyIsTheArenasBattlesOneByOne) {
  OddsQuestion q{{Entry("0123456789"), Entry(kPromoted)}, 300, 77};
  OddsArena arena;
  OddsTally expected;
  for (uint64_t battle = 0; battle < q.battles; ++battle) {
    const BattleOutcome outcome = arena.Play(q.sides, DrawForBattle(q.seed, battle));
    ++expected.battles;
    ++expected.wins[outcome.winner];
    expected.actions += outcome.actions;
  }
  OddsProgress progress;
  EXPECT_EQ(PlayOdds(q, 2, &progress), expected);
  EXPECT_EQ(progress.Done(), q.battles);
}

TEST(Odds, SameFightersCountAndSeedGiveTheSameTallyOnAnyNumberOfWorkers) {
  // Not a whole number of the workers' takes, so that the last take is short.
  OddsQuestion q{{Entry("1357924680"), Entry("8642097531")}, 1'000, 5};
  const std::optional<OddsTally> one = PlayOdds(q, 1);
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->battles, 1'000u);
  EXPECT_EQ(one->wins[0] + one->wins[1], 1'000u);
  EXPECT_EQ(PlayOdds(q, 1), one);
  EXPECT_EQ(PlayOdds(q, 2), one);
  EXPECT_EQ(PlayOdds(q, 3), one);
  q.seed = 6;
  EXPECT_NE(PlayOdds(q, 2), one);
}

TEST(Odds, BattleDrawsFollowSplitMix64FromTheSeed) {
  // splitmix64's first output from 0, as its authors give it.
  EXPECT_EQ(SplitMix64(kSplitMixStep), 0xE220'A839'7B1D'CDAFu);
  EXPECT_EQ(DrawForBattle(0, 0).generatorState, 0xE220'A839u);
  // Battle i's draw does not depend on the battles before it.
  EXPECT_EQ(DrawForBattle(9, 5), DrawForBattle(9 + kSplitMixStep, 4));
  uint64_t sum = 0;
  for (uint64_t battle = 0; battle < 10'000; ++battle) {
    const uint32_t reading = DrawForBattle(1, battle).clockReading;
    ASSERT_LT(reading, kMsPerDay);
    sum += reading;
  }
  // Spread over the day: the mean lies within a few standard errors (249,000 ms) of noon.
  EXPECT_NEAR(static_cast<double>(sum) / 10'000, kMsPerDay / 2.0, 1'000'000);
}

TEST(Odds, ACancelledRunGivesNothing) {
  const OddsQuestion q{{Entry("0123456789"), Entry("9876543210")}, 1'000'000'000, 0};
  OddsProgress before;
  before.Cancel();
  EXPECT_EQ(PlayOdds(q, 2, &before), std::nullopt);
  EXPECT_EQ(before.Done(), 0u);

  OddsProgress progress;
  std::optional<OddsTally> tally{OddsTally{}};
  std::thread asker([&] { tally = PlayOdds(q, 2, &progress); });
  while (progress.Done() < 1'000) std::this_thread::yield();
  progress.Cancel();
  asker.join();
  EXPECT_EQ(tally, std::nullopt);
  EXPECT_LT(progress.Done(), q.battles);
}

TEST(Odds, WilsonIntervalAtItsEdges) {
  struct Case {
    uint64_t wins, battles;
    double low, high;
  };
  // z = 1.96: at none, the high bound is z^2 / (n + z^2); at all, the low bound n / (n + z^2).
  const Case cases[] = {
      {0, 10, 0, 0.277533}, {10, 10, 0.722467, 1}, {5, 10, 0.236593, 0.763407},
      {0, 1, 0, 0.793451},  {1, 1, 0.206549, 1},   {5000, 10000, 0.490202, 0.509798},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wins) + " of " + std::to_string(c.battles));
    const ShareOfWins s = WilsonInterval(c.wins, c.battles);
    EXPECT_DOUBLE_EQ(s.share, static_cast<double>(c.wins) / static_cast<double>(c.battles));
    EXPECT_NEAR(s.low, c.low, 1e-6);
    EXPECT_NEAR(s.high, c.high, 1e-6);
    if (c.wins == 0) {
      EXPECT_EQ(s.low, 0.0);
    }
    if (c.wins == c.battles) {
      EXPECT_EQ(s.high, 1.0);
    }
  }
}

}  // namespace
}  // namespace vald

namespace vald {
namespace {

// The wording shows the Wilson interval rounded to tenths, in both languages;
// a share's own % sign is never taken for a place to fill.
TEST(OddsWording, SaysEachSidesShareWithItsIntervalAndTheBattles) {
  const OddsTally tally{10, {7, 3}, 255};
  EXPECT_EQ(OddsWording(Language::English, tally),
            (std::vector<std::string>{"Side 1 wins 70.0% (95%: 39.7% to 89.2%)",
                                      "Side 2 wins 30.0% (95%: 10.8% to 60.3%)", "10 battles, 25.5 actions on average"}));
  EXPECT_EQ(OddsWording(Language::Chinese, {1, {0, 1}, 40}),
            (std::vector<std::string>{"1 方勝率 0.0%（95% 區間：0.0% 至 79.3%）", "2 方勝率 100.0%（95% 區間：20.7% 至 100.0%）",
                                      "1 場戰鬥，平均 40.0 個行動"}));
}

}  // namespace
}  // namespace vald
