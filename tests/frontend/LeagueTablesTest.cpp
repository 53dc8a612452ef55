// What a league view shows: the standings' rows and head-to-head cells from the
// standings themselves, and the battle a row or a cell plays is the first one
// of the league's schedule with that entry or that pair.
#include <gtest/gtest.h>

#include <string>

#include "LeagueSupport.h"
#include "frontend/LeagueTables.h"

namespace vald {
namespace {

using test::kKnight;
using test::Question;

TEST(LeagueTables, RowsFollowTheStandingsInOrder) {
  const LeagueQuestion q = Question(std::string("0123456789\nbee: 9876543210\nknight: ") + kKnight + "\n", 4, 7);
  // The result is dereferenced unchecked, so this test relies on PlayLeague giving one.
  const LeagueResult result = *PlayLeague(q, 1);
  const LeagueStandings standings = Standings(q, result.battles);
  const std::vector<StandingRow> rows = StandingRows(q, standings);
  ASSERT_EQ(rows.size(), 3u);
  for (size_t place = 0; place < rows.size(); ++place) {
    // The table is in order of standing and not of typing; s.entry leads back to the entry in the
    // question.
    const Standing& s = standings.table[place];
    SCOPED_TRACE(place);
    EXPECT_EQ(rows[place][0], std::to_string(place + 1));
    EXPECT_EQ(rows[place][1], ShownName(q.entries[s.entry]));
    EXPECT_EQ(rows[place][2], std::to_string(s.wins));
    EXPECT_EQ(rows[place][3], std::to_string(s.losses));
    // The share is a fraction and the cell a percentage, so 0.625 should read about 62.5. The
    // tolerance is half a tenth and a little slack, for a figure rounded to one decimal. stod
    // stops at the percent sign, which is why the sign has its own check.
    EXPECT_NEAR(std::stod(rows[place][4]), 100 * s.share, 0.051);
    EXPECT_EQ(rows[place][4].back(), '%');
    EXPECT_NEAR(std::stod(rows[place][5]), s.rating, 0.5);
  }
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // The diagonal stays empty rather than showing a 0.
      EXPECT_EQ(HeadToHeadCell(standings, row, column),
                row == column ? "" : std::to_string(standings.headToHead[row][column]));
    }
  }
}

TEST(LeagueTables, TheBattleWatchedIsTheScheduleFirstWithThatEntryOrPair) {
  // Sizes and meetings where the pair order's arithmetic could go wrong.
  for (const size_t entries : {2u, 3u, 5u, 9u}) {
    for (const uint32_t meetings : {1u, 2u, 5u}) {
      std::string text;
      // Entry 0 is ten zeros, entry 1 ten ones and so on, so the entries differ. This works for up
      // to ten entries, since the character after '9' is not a digit.
      for (size_t e = 0; e < entries; ++e) text += std::string(10, static_cast<char>('0' + e)) + '\n';
      const LeagueQuestion q = Question(text, meetings, 3);
      for (size_t one = 0; one < entries; ++one) {
        // The count is one past the last battle, so if the scan finds nothing the value matches no
        // battle in the schedule.
        uint64_t firstOf = LeagueBattleCount(q);
        // The whole schedule is searched battle by battle, a slow answer that shares no arithmetic
        // with a direct calculation.
        for (uint64_t battle = 0; battle < LeagueBattleCount(q); ++battle) {
          const LeagueBattle at = LeagueBattleAt(q, battle);
          if (at.entries[0] == one || at.entries[1] == one) firstOf = std::min(firstOf, battle);
        }
        EXPECT_EQ(FirstBattleOf(q, one), firstOf) << entries << " entries, " << meetings << " meetings, entry " << one;
        for (size_t other = 0; other < entries; ++other) {
          if (other == one) continue;
          uint64_t firstBetween = LeagueBattleCount(q);
          for (uint64_t battle = 0; battle < LeagueBattleCount(q); ++battle) {
            const LeagueBattle at = LeagueBattleAt(q, battle);
            // Either entry may stand on either side. The two loops also ask for each pair both
            // ways round, so FirstBattleBetween must give the same battle for (0, 1) and (1, 0).
            if ((at.entries[0] == one && at.entries[1] == other) || (at.entries[0] == other && at.entries[1] == one)) {
              firstBetween = std::min(firstBetween, battle);
            }
          }
          EXPECT_EQ(FirstBattleBetween(q, one, other), firstBetween) << one << " and " << other;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vald
