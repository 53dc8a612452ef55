// The league window: opened from the main window's menu, it shows Standings of
// PlayLeague's own battles for the entries, meetings and seed typed; a refused
// entry is said with its line and why, and nothing else shows; a league stopped
// by closing the window or by running again never shows; a standings row or a
// head-to-head cell plays its first battle, and the replay's winner is the league's.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include "UiTestSupport.h"
#include "frontend/LeagueStandings.h"
#include "frontend/LeagueTables.h"
#include "text/LeagueTexts.h"
#include "text/LeagueWindowTexts.h"
#include "ui/windows/LeagueWindow.h"

namespace vald::test {
namespace {

// A Knight of level 3.
constexpr char kKnight[] = "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE";
const std::string kFive =
    std::string("Ann: 0123456789\nBo: 9876543210\nKnight: ") + kKnight + "\n5555555555\nEve: 1357924680\n";

LeagueWindow& OpenLeague(Windows& w) {
  ChooseFromMenu(w.main, QPoint(2, 2),
                 QString::fromStdString(LeagueWindowTextOf(w.session().language(), LeagueWindowText::League)));
  EXPECT_NE(w.main.leagueWindow(), nullptr);
  EXPECT_TRUE(w.main.leagueWindow()->isVisible());
  return *w.main.leagueWindow();
}

void Enter(LeagueWindow& league, const std::string& entries, int meetings, const char* seed) {
  league.entries().setPlainText(QString::fromStdString(entries));
  league.meetings().setValue(meetings);
  league.seed().setText(QString::fromLatin1(seed));
}

LeagueQuestion Asked(const std::string& entries, uint32_t meetings, uint64_t seed) {
  return {ReadLeagueEntries(entries, Language::English).entries, meetings, seed};
}

QString CellText(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text() : QString();
}

class LeagueWindowTest : public ::testing::TestWithParam<Language> {};

TEST_P(LeagueWindowTest, ShowsTheStandingsOfPlayLeague) {
  Windows w(GetParam());
  w.main.show();
  LeagueWindow& league = OpenLeague(w);
  Enter(league, kFive, 4, "2024");
  league.Run();
  EXPECT_TRUE(league.progress().isVisible());
  EXPECT_EQ(league.progress().maximum(), 40);
  RunUntil([&] { return league.shown().has_value(); });
  EXPECT_FALSE(league.progress().isVisible());
  EXPECT_FALSE(league.refusal().isVisible());

  const LeagueQuestion q = Asked(kFive, 4, 2024);
  EXPECT_EQ(*league.shown(), q);
  const LeagueStandings standings = Standings(q, PlayLeague(q)->battles);
  ASSERT_EQ(league.standings().rowCount(), 5);
  ASSERT_EQ(league.standings().columnCount(), 6);
  for (int place = 0; place < 5; ++place) {
    const Standing& s = standings.table[place];
    SCOPED_TRACE(place);
    EXPECT_EQ(CellText(league.standings(), place, 0), QString::number(place + 1));
    EXPECT_EQ(CellText(league.standings(), place, 1).toStdString(), ShownName(q.entries[s.entry]));
    EXPECT_EQ(CellText(league.standings(), place, 2), QString::number(s.wins));
    EXPECT_EQ(CellText(league.standings(), place, 3), QString::number(s.losses));
    EXPECT_NEAR(CellText(league.standings(), place, 4).chopped(1).toDouble(), 100 * s.share, 0.051);
    EXPECT_NEAR(CellText(league.standings(), place, 5).toDouble(), s.rating, 0.5);
  }
  ASSERT_EQ(league.headToHead().rowCount(), 5);
  ASSERT_EQ(league.headToHead().columnCount(), 5);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      EXPECT_EQ(CellText(league.headToHead(), row, column),
                row == column ? QString() : QString::number(standings.headToHead[row][column]))
          << row << ", " << column;
    }
  }
}

// A refused line, too few entries, a seed that is not a number: the reason shows,
// and the standings of the league shown before are gone.
TEST_P(LeagueWindowTest, ARefusalShowsWhyAndNoStandings) {
  const Language language = GetParam();
  const auto filled = [language](LeagueText text, const char* one, const std::string& two = {}) {
    QString said = QString::fromStdString(LeagueTextOf(language, text)).replace(QStringLiteral("%1"), QLatin1String(one));
    return said.replace(QStringLiteral("%2"), QString::fromStdString(two));
  };
  const std::string notAnEntry = LeagueTextOf(language, LeagueText::NotAnEntry);
  const struct {
    std::string entries;
    const char* seed;
    QString said;
  } cases[] = {
      {"Ann: 0123456789\nBo: 98765\n5555555555\n", "1", filled(LeagueText::LineRefused, "2", notAnEntry)},
      {"# a comment\n\n0123456789\nBob 12345\n", "1", filled(LeagueText::LineRefused, "4", notAnEntry)},
      {"0123456789\n", "1", filled(LeagueText::TooFew, "1")},
      {"0123456789\n9876543210\n", "twelve",
       QString::fromStdString(LeagueWindowTextOf(language, LeagueWindowText::SeedRefused))},
      {"0123456789\n9876543210\n", "-1",
       QString::fromStdString(LeagueWindowTextOf(language, LeagueWindowText::SeedRefused))},
  };
  Windows w(language);
  w.main.show();
  LeagueWindow& league = OpenLeague(w);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    Enter(league, "0123456789\n9876543210\n", 1, "0");
    league.Run();
    RunUntil([&] { return league.shown().has_value(); });
    ASSERT_EQ(league.standings().rowCount(), 2);

    Enter(league, c.entries, 3, c.seed);
    league.Run();
    EXPECT_TRUE(league.refusal().isVisible());
    EXPECT_EQ(league.refusal().text(), c.said);
    EXPECT_FALSE(league.shown().has_value());
    EXPECT_EQ(league.standings().rowCount(), 0);
    EXPECT_EQ(league.headToHead().rowCount(), 0);
    EXPECT_FALSE(league.progress().isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LeagueWindowTest, ::testing::Values(Language::English, Language::Chinese),
                         [](const auto& tested) { return tested.param == Language::English ? "English" : "Chinese"; });

// A league long enough to be stopped midway on any machine.
std::string ManyEntries() {
  std::string entries;
  for (int e = 0; e < 12; ++e) entries += std::to_string(1000000000 + 7654321 * e) + '\n';
  return entries;
}

TEST(LeagueWindow, ClosingMidRunShowsNoResult) {
  Windows w;
  w.main.show();
  LeagueWindow& league = OpenLeague(w);
  Enter(league, ManyEntries(), 1000, "9");
  league.Run();
  RunUntil([&] { return league.progress().value() > 0; });
  EXPECT_TRUE(league.Running());
  league.close();
  EXPECT_FALSE(league.Running());
  // Long enough for an answer already on its way to arrive, had it not been stopped.
  bool waited = false;
  QTimer::singleShot(500, [&] { waited = true; });
  RunUntil([&] { return waited; });
  EXPECT_FALSE(league.shown().has_value());
  EXPECT_EQ(league.standings().rowCount(), 0);
}

TEST(LeagueWindow, RunningAgainShowsOnlyTheNewLeague) {
  Windows w;
  w.main.show();
  LeagueWindow& league = OpenLeague(w);
  Enter(league, ManyEntries(), 1000, "9");
  league.Run();
  Enter(league, kFive, 2, "3");
  league.Run();
  RunUntil([&] { return league.shown().has_value(); });
  EXPECT_EQ(*league.shown(), Asked(kFive, 2, 3));
  EXPECT_FALSE(league.Running());
}

// Plays the replay window to its end; returns the side still standing when the
// other has fallen, looked at as the first box of the battle's end shows.
int ReplayedWinner(MainWindow& replay) {
  const BattleState& state = StateOf(SessionTestAccess::GameOf(replay.session()));
  int winner = -1;
  BoxAnswerer answerer(QMessageBox::Ok, [&](QMessageBox&) {
    for (int side = 0; side < 2 && winner < 0; ++side) {
      if (state.Fighters[side].HP <= 0) winner = 1 - side;
    }
  });
  replay.findChild<QLineEdit*>(QStringLiteral("Speed"))->setText(QStringLiteral("1"));
  RunUntil([&] { return replay.session().Replay() == ReplayState::Ended; });
  EXPECT_FALSE(answerer.boxes().empty());
  return winner;
}

TEST(LeagueWindow, WatchingARowOrACellPlaysItsFirstBattleAsTheLeaguePlayedIt) {
  Windows w(Language::Chinese);
  w.main.show();
  LeagueWindow& league = OpenLeague(w);
  Enter(league, kFive, 3, "77");
  league.Run();
  RunUntil([&] { return league.shown().has_value(); });
  const LeagueQuestion q = Asked(kFive, 3, 77);
  const LeagueResult result = *PlayLeague(q);
  const LeagueStandings standings = Standings(q, result.battles);

  struct Watched {
    std::function<void()> doubleClick;
    uint64_t battle;
  };
  const size_t last = standings.table.back().entry;
  const Watched watched[] = {
      {[&] { league.WatchStanding(4); }, FirstBattleOf(q, last)},
      {[&] { league.WatchPair(3, 1); }, FirstBattleBetween(q, 1, 3)},
      {[&] { league.WatchPair(2, 4); }, FirstBattleBetween(q, 2, 4)},
  };
  for (size_t i = 0; i < std::size(watched); ++i) {
    SCOPED_TRACE(i);
    watched[i].doubleClick();
    ASSERT_EQ(w.main.replayWindows().size(), i + 1);
    MainWindow& replay = *w.main.replayWindows().back();
    EXPECT_EQ(replay.session().Replay(), ReplayState::Playing);
    const int winner = ReplayedWinner(replay);
    EXPECT_EQ(winner, static_cast<int>(result.battles[watched[i].battle].winner));
    replay.close();
  }
  // The entry on the last row, at either side of its first battle.
  const LeagueBattle first = LeagueBattleAt(q, FirstBattleOf(q, last));
  EXPECT_TRUE(first.entries[0] == last || first.entries[1] == last);
  // A cell where an entry meets itself plays nothing.
  league.WatchPair(2, 2);
  EXPECT_EQ(w.main.replayWindows().size(), std::size(watched));
}

}  // namespace
}  // namespace vald::test
