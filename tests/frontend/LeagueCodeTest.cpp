// A league's code: what it is written from reads back, and plays the same
// league; a code that is not a whole league's is refused.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Champions.h"
#include "LeagueSupport.h"
#include "frontend/ChampionCode.h"
#include "frontend/LeagueCode.h"

namespace vald {
namespace {

using test::kKnight;
using test::kPaladin;
using test::Question;

TEST(LeagueCode, ALeagueReadsBackAsItWasWritten) {
  // Between them the questions cover one meeting and the most allowed, a seed of 0, the largest
  // seed and one that needs more than 32 bits, names with colons, spaces and non-ASCII letters, an
  // empty name, and the same champion entered twice.
  const LeagueQuestion questions[] = {
      Question("0123456789\n9876543210\n", 1, 0),
      Question(
          std::string("a:b c: ") + kKnight + "\n小明: 5555555555\n  spaced name : " + kPaladin + "\n: 0000000000\n",
          kMostMeetings, UINT64_MAX),
      Question(std::string("x: ") + kPaladin + "\ny: " + kPaladin + "\n", 10, uint64_t{1} << 32),
  };
  for (const LeagueQuestion& q : questions) {
    SCOPED_TRACE(q.entries[0].text);
    const std::string code = LeagueCode(q);
    EXPECT_EQ(code.front(), kLeagueKind);
    const ReadLeagueLink read = ReadLeagueCode(code);
    ASSERT_EQ(read.problem, CodeProblem::None);
    EXPECT_EQ(read.question, q);
    // Writing the read question again gives the same characters, so nothing is lost or reordered
    // on the way.
    EXPECT_EQ(LeagueCode(read.question), code);
  }
}

TEST(LeagueCode, SixtyFourRandomEntriesPlayTheSameLeague) {
  // The fixed seed makes each run build the same league, so a failure can be repeated.
  std::mt19937 random(64);
  std::string text;
  for (int e = 0; e < 64; ++e) {
    text += "entry " + std::to_string(e) + ": ";
    // About one entry in five is a champion's code and the others are ten digits, which mixes both
    // kinds within one league code.
    if (random() % 5 == 0) {
      text += random() % 2 ? kKnight : kPaladin;
    } else {
      for (int row = 0; row < 10; ++row) text += static_cast<char>('0' + random() % 10);
    }
    text += '\n';
  }
  const LeagueQuestion q = Question(text, 1, random());
  const ReadLeagueLink read = ReadLeagueCode(LeagueCode(q));
  ASSERT_EQ(read.problem, CodeProblem::None);
  EXPECT_EQ(read.question, q);
  EXPECT_EQ(PlayLeague(read.question, 2), PlayLeague(q, 2));
}

TEST(LeagueCode, EntriesComeBackInTheirWrittenForm) {
  // A code typed in lower case, without dashes, is the same champion.
  std::string loose = kKnight;
  std::erase(loose, '-');
  // The cast to unsigned char matters, as tolower is undefined for negative values other than EOF.
  for (char& c : loose) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const LeagueQuestion q = Question("one: " + loose + "\ntwo: 0123456789\n", 3, 7);
  const ReadLeagueLink read = ReadLeagueCode(LeagueCode(q));
  ASSERT_EQ(read.problem, CodeProblem::None);
  // The text comes back with its capitals and dashes, not as it was typed. The whole question
  // would therefore differ from q, and the parts are compared one by one.
  EXPECT_EQ(read.question.entries[0].text, kKnight);
  EXPECT_EQ(read.question.entries[0].fighter, q.entries[0].fighter);
  EXPECT_EQ(read.question.entries[1], q.entries[1]);
}

TEST(LeagueCode, WhatIsNotAWholeLeagueIsRefused) {
  const LeagueQuestion two = Question(std::string("0123456789\n") + kKnight + "\n", 4, 1);
  std::string damaged = LeagueCode(two);
  // Whatever character stands there, the one put in its place is different, so the code is really
  // changed.
  damaged[7] = damaged[7] == 'A' ? 'B' : 'A';
  // The faulty questions are made by altering a good one, because Question expects its typed text
  // to be accepted and a single entry is not.
  LeagueQuestion one = two;
  one.entries.pop_back();
  LeagueQuestion none = two;
  none.meetings = 0;
  LeagueQuestion impossible = two;
  Champion champion = test::NewChampion();
  champion.fighter.HP = champion.fighter.MaxHP + 1;
  // Only the fighter is replaced and the entry's text is still the Knight's. The expected
  // Impossible thus also shows that the code is written from the fighter and not from the text.
  impossible.entries[1].fighter = {champion.digits, champion};
  struct Case {
    const char* name;
    std::string code;
    CodeProblem problem;
  };
  const Case cases[] = {
      {"a mistyped character", damaged, CodeProblem::Damaged},
      {"cut short", LeagueCode(two).substr(0, 30), CodeProblem::Damaged},
      {"one entry", LeagueCode(one), CodeProblem::Damaged},
      {"no meetings", LeagueCode(none), CodeProblem::Damaged},
      {"a champion the rules never make", LeagueCode(impossible), CodeProblem::Impossible},
      {"a champion's code", kKnight, CodeProblem::OtherKind},
      {"not a code", "league?", CodeProblem::NotACode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadLeagueLink read = ReadLeagueCode(c.code);
    EXPECT_EQ(read.problem, c.problem);
    // A refusal hands back no entries, not even those that could be read before the fault.
    EXPECT_TRUE(read.question.entries.empty());
  }
}

}  // namespace
}  // namespace vald
