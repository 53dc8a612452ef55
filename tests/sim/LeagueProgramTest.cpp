// valdrim-sim --league as a program: the standings and the head-to-head as
// text, JSON and comma-separated values, each battle's replay code on request,
// the same bytes on any run, and a refused entry told on standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "../RunProgram.h"
#include "frontend/LeagueStandings.h"
#include "frontend/ReplayCode.h"
#include "sim/LeagueReport.h"

namespace vald {
namespace {

// Four entries, since the # line takes no entry number. They cover a name with a comma, which CSV
// must quote, a champion code without a name, which is listed under the code itself, and a name
// outside ASCII.
constexpr char kEntries[] =
    "# four friends\n"
    "alice: 0123456789\n"
    "bob, the second: 9876543210\n"
    "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE\n"
    "小明: 5555555555\n";

// The entries in a file of their own, named after the test.
std::string EntriesFile(const std::string& text) {
  // A second call within one test gets the same path and overwrites the first file, so finish with
  // the earlier text before calling again.
  const std::string name =
      testing::TempDir() + "league-" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // program is started.
  std::ofstream(name, std::ios::binary) << text;
  return name;
}

// The result's out holds standard output and standard error together. args goes to the command
// line as it is, so it may end in a redirection such as "< file".
test::ProgramRun RunSim(const std::string& args) {
  return test::RunProgram(std::string(VALDRIM_SIM) + " " + args + " 2>&1");
}

// The league as this process plays it, on one worker, and as the report writes it.
std::string Expected(const std::vector<std::string>& args) {
  const ParsedArgs parsed = ParseSimArgs(args);
  EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
  // The arguments passed here name "-" as the league, so the entries come from this stream and no
  // file is needed.
  std::istringstream in(kEntries);
  const LeagueRead read = ReadLeagueOf(*parsed.options, in);
  EXPECT_TRUE(read.question.has_value()) << read.error;
  std::ostringstream out;
  WriteLeague(*parsed.options, *read.question, *PlayLeague(*read.question, 1), out);
  return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LeagueProgram, TextStandingsThenHeadToHead) {
  const std::string file = EntriesFile(kEntries);
  const test::ProgramRun run = RunSim("--league " + file + " --meetings 6 --seed 3");
  ASSERT_EQ(run.status, 0) << run.out;
  // The program read a named file and the expected text came from "-", so equality also shows that
  // the report doesn't depend on where the entries came from.
  EXPECT_EQ(run.out, Expected({"--league", "-", "--meetings", "6", "--seed", "3"}));
  EXPECT_EQ(RunSim("--league " + file + " --meetings 6 --seed 3").out, run.out);
  EXPECT_EQ(RunSim("--league - --meetings 6 --seed 3 < " + file).out, run.out);
  EXPECT_NE(RunSim("--league " + file + " --meetings 6 --seed 4").out, run.out);

  const std::vector<std::string> lines = Lines(run.out);
  // In order: the title and a line after it, the standings' header, four rows, two lines between
  // the tables, the head-to-head header and its four rows. That puts the second header at index 9.
  ASSERT_EQ(lines.size(), 2u + 1 + 4 + 2 + 1 + 4);
  // Four entries make 6 pairs, and 6 meetings each make 36 battles.
  EXPECT_EQ(lines[0], "League: 4 entries, 6 meetings a pair, 36 battles, seed 3");
  EXPECT_EQ(lines[2], "rank  entry    wins  losses    share  rating  name");
  uint32_t wins = 0;
  std::vector<std::string> names;
  for (int place = 0; place < 4; ++place) {
    std::istringstream row(lines[3 + place]);
    int rank = 0, entry = 0;
    uint32_t won = 0, lost = 0;
    std::string share, rating, name;
    row >> rank >> entry >> won >> lost >> share >> rating;
    // The name is read last and to the end of the line because it may hold spaces, as "bob, the
    // second" does.
    std::getline(row >> std::ws, name);
    EXPECT_EQ(rank, place + 1);
    // Each entry meets 3 others 6 times, and every battle counts as a win or a loss.
    EXPECT_EQ(won + lost, 18u);
    wins += won;
    names.push_back(name);
  }
  EXPECT_EQ(wins, 36u);
  // Ranks depend on how the battles went, so the names are compared in byte order: capitals, then
  // small letters, then the UTF-8 name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE", "alice", "bob, the second",
                                             "小明"}));
  EXPECT_EQ(lines[9], "entry     1     2     3     4");
  // Row 1 has a dash in its own column, as an entry never meets itself.
  EXPECT_EQ(lines[10].substr(0, 11), "    1     -");
}

TEST(LeagueProgram, JsonAndCsvWithEveryBattlesReplayCode) {
  const std::string file = EntriesFile(kEntries);
  const test::ProgramRun json = RunSim("--league " + file + " --meetings 2 --json --codes");
  ASSERT_EQ(json.status, 0) << json.out;
  EXPECT_EQ(json.out, Expected({"--league", "-", "--meetings", "2", "--json", "--codes"}));
  EXPECT_TRUE(
      json.out.starts_with("{\"meetings\":2,\"seed\":0,\"battles\":12,\"entries\":[{\"entry\":1,\"name\":\"alice\","))
      << json.out;
  EXPECT_NE(json.out.find("{\"entry\":4,\"name\":\"小明\",\"fighter\":\"5555555555\"}"), std::string::npos);
  // JSON keeps the head-to-head numeric: an entry against itself is 0 where the text table has a
  // dash.
  EXPECT_NE(json.out.find("],\"headToHead\":[[0,"), std::string::npos);
  EXPECT_NE(json.out.find(",\"battleList\":[{\"battle\":1,\"sides\":[1,2],\"winner\":"), std::string::npos);
  EXPECT_TRUE(json.out.ends_with("}]}\n"));
  // The whole report is one line, its only newline at the end.
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 1);

  const test::ProgramRun csv = RunSim("--league " + file + " --meetings 2 --csv --codes");
  ASSERT_EQ(csv.status, 0) << csv.out;
  EXPECT_EQ(csv.out, Expected({"--league", "-", "--meetings", "2", "--csv", "--codes"}));
  const std::vector<std::string> lines = Lines(csv.out);
  // Standings header, four rows, a blank line, the battle header, then 12 battles: 6 pairs with 2
  // meetings each. Battles therefore start at index 7.
  ASSERT_EQ(lines.size(), 1u + 4 + 1 + 1 + 12);
  EXPECT_EQ(lines[0],
            "rank,entry,name,fighter,wins,losses,share,rating,wins over 1,wins over 2,wins over 3,wins over 4");
  EXPECT_NE(csv.out.find(",\"bob, the second\",9876543210,"), std::string::npos);
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "battle,side one,side two,winner,actions,replay");
  // Battle 2 is the pair's second meeting: sides swapped. Each code replays a battle of its two entries.
  EXPECT_TRUE(lines[8].starts_with("2,2,1,")) << lines[8];
  for (size_t battle = 7; battle < lines.size(); ++battle) {
    // The replay code is the last column, so what follows the final comma is the code alone.
    const std::string code = lines[battle].substr(lines[battle].rfind(',') + 1);
    EXPECT_EQ(ReadReplayCode(code).problem, CodeProblem::None) << code;
  }
}

TEST(LeagueProgram, RefusedEntriesAreToldOnStandardError) {
  const std::string bad = EntriesFile("alice: 0123456789\nbob: 98765\n");
  // The order of the redirections matters: standard error first takes over the captured output,
  // then standard output is discarded. The other way round, both would be lost and out would be
  // empty.
  const test::ProgramRun english = test::RunProgram(std::string(VALDRIM_SIM) + " --league " + bad + " 2>&1 >/dev/null");
  EXPECT_EQ(english.status, 1);
  EXPECT_EQ(english.out,
            "valdrim-sim: " + bad + ": Line 2: This line is neither a champion code nor ten digits 0 to 9.\n");
  const test::ProgramRun chinese = RunSim("--lang zh --league - < " + bad);
  EXPECT_EQ(chinese.status, 1);
  // --lang changes the message but not the prefix, which names the input as "standard input" in
  // either language.
  EXPECT_EQ(chinese.out, "valdrim-sim: standard input: 第 2 行：這一行既不是冠軍代碼，也不是十個 0 到 9 的數字。\n");
  // This rewrites the file that bad names, so the runs that need the two-line text have to come
  // before it.
  const test::ProgramRun one = RunSim("--league - < " + EntriesFile("alice: 0123456789\n"));
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(one.out, "valdrim-sim: standard input: A league needs at least 2 entries; this one has 1.\n");
  const test::ProgramRun missing = RunSim("--league no-such-league.txt");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "valdrim-sim: cannot read no-such-league.txt\n");
}

}  // namespace
}  // namespace vald
