// A league's entries as typed: names, comments and blank lines, and every line
// refused with its number and its reason in the player's language.
#include <gtest/gtest.h>

#include <string>

#include "Champions.h"
#include "LeagueSupport.h"
#include "frontend/ChampionCode.h"
#include "frontend/CodeRefusals.h"
#include "frontend/LeagueEntries.h"
#include "text/LeagueTexts.h"

namespace vald {
namespace {

using test::kKnight;

// Counting up from 1000000000 keeps each line at ten digits and different from the others, so only
// the number of entries can be at fault.
std::string Lines(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += std::to_string(1'000'000'000 + i) + "\n";
  return text;
}

TEST(LeagueEntries, NamesCommentsAndBlankLines) {
  // The byte order mark has to be skipped before the first line is looked at, or its # would not
  // be seen as a comment. The text also holds an indented comment, a CRLF ending, a line with just
  // a tab, and a last line without a line break.
  const std::string text = std::string("\xEF\xBB\xBF# friends' champions\n\n") + "  alice : 0123456789  \r\n" +
                           "9876543210\n" + "   # not an entry: 1111111111\n" + "a:b c: " + kKnight + "\n" +
                           "小明: 5555555555\n" + "\t\n" + ": 4444444444";
  const ReadLeague read = ReadLeagueEntries(text, Language::English);
  ASSERT_EQ(read.refusal, "");
  // The five are alice, the bare 9876543210, "a:b c", 小明 and the one with nothing before its
  // colon.
  ASSERT_EQ(read.entries.size(), 5u);
  EXPECT_EQ(read.entries[0].name, "alice");
  EXPECT_EQ(read.entries[0].text, "0123456789");
  // The digits are kept in the order typed, so the first digit is at index 0.
  EXPECT_EQ(read.entries[0].fighter.digits, (FighterDigits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(read.entries[0].fighter.champion);
  EXPECT_EQ(read.entries[1].name, "");
  // An entry without a name is shown by its text.
  EXPECT_EQ(ShownName(read.entries[1]), "9876543210");
  // The last colon parts the name from the code: a name may hold colons and spaces.
  EXPECT_EQ(read.entries[2].name, "a:b c");
  EXPECT_EQ(read.entries[2].text, kKnight);
  EXPECT_EQ(read.entries[2].fighter.champion, ReadChampionCode(kKnight).champion);
  EXPECT_EQ(ShownName(read.entries[3]), "小明");
  // A colon with nothing before it gives the same empty name as a line without a colon.
  EXPECT_EQ(read.entries[4].name, "");
  // A byte order mark before an entry on the first line.
  EXPECT_EQ(ReadLeagueEntries("\xEF\xBB\xBF"
                              "0123456789\n9876543210",
                              Language::English)
                .entries.size(),
            2u);

  // Each entry's line reads back as the entry.
  std::string written;
  for (const LeagueEntry& entry : read.entries) written += LeagueEntryLine(entry) + "\n";
  // The comparison covers the unnamed entries and the name with a colon inside, so LeagueEntryLine
  // has to write both in a form that parts correctly again.
  EXPECT_EQ(ReadLeagueEntries(written, Language::English).entries, read.entries);
}

TEST(LeagueEntries, BadLinesAreRefusedWithTheirNumberAndReason) {
  struct Case {
    const char* name;
    std::string text;
    size_t line;
    std::string english, chinese;  // the reason, after "Line N: " and "第 N 行："
  };
  const std::string notAnEntry[] = {LeagueTextOf(Language::English, LeagueText::NotAnEntry),
                                    LeagueTextOf(Language::Chinese, LeagueText::NotAnEntry)};
  std::string damaged = kKnight;
  // The Knight's code ends in E, so F is a real change of one character.
  damaged.back() = 'F';
  // The code made from this carries hardly any content. It is still expected to be refused for its
  // version and not as damaged, so the version has to be judged before the content.
  BitWriter few;
  few.Put(5, 8);
  Champion impossible = test::NewChampion();
  impossible.fighter.HP = impossible.fighter.MaxHP + 1;
  const Case cases[] = {
      {"nine digits", "0123456789\n012345678\n", 2, notAnEntry[0], notAnEntry[1]},
      {"eleven digits", "01234567890\n0123456789\n", 1, notAnEntry[0], notAnEntry[1]},
      {"a letter among digits", "0123456789\n\n# comment\n01234x6789\n", 4, notAnEntry[0], notAnEntry[1]},
      {"a name alone", "0123456789\nalice:\n", 2, notAnEntry[0], notAnEntry[1]},
      {"a name without a colon", "alice 0123456789\n0123456789\n", 1, notAnEntry[0], notAnEntry[1]},
      {"a damaged code", "0123456789\nbob: " + damaged + "\n", 2,
       ChampionRefusal(Language::English, CodeProblem::Damaged),
       ChampionRefusal(Language::Chinese, CodeProblem::Damaged)},
      {"a code of another version", WriteCode('C', 9, few) + "\n0123456789\n", 1,
       ChampionRefusal(Language::English, CodeProblem::OtherVersion),
       ChampionRefusal(Language::Chinese, CodeProblem::OtherVersion)},
      {"a champion the rules never make", "0123456789\n\nname: " + ChampionCode(impossible), 3,
       ChampionRefusal(Language::English, CodeProblem::Impossible),
       ChampionRefusal(Language::Chinese, CodeProblem::Impossible)},
      {"the first bad line of two", "0123456789\nx\ny\n", 2, notAnEntry[0], notAnEntry[1]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadLeague english = ReadLeagueEntries(c.text, Language::English);
    // One bad line empties the whole result, including good entries that came before it.
    EXPECT_TRUE(english.entries.empty());
    EXPECT_EQ(english.line, c.line);
    EXPECT_EQ(english.refusal, "Line " + std::to_string(c.line) + ": " + c.english);
    const ReadLeague chinese = ReadLeagueEntries(c.text, Language::Chinese);
    EXPECT_TRUE(chinese.entries.empty());
    EXPECT_EQ(chinese.line, c.line);
    EXPECT_EQ(chinese.refusal, "第 " + std::to_string(c.line) + " 行：" + c.chinese);
  }
}

TEST(LeagueEntries, TwoToSixtyFourEntries) {
  struct Case {
    size_t count;
    bool reads;
  };
  // The counts sit on each side of both limits, 1 and 2 at the lower, 64 and 65 at the upper, with
  // the empty text besides.
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{64, true}, Case{65, false}}) {
    SCOPED_TRACE(c.count);
    const ReadLeague read = ReadLeagueEntries(Lines(c.count), Language::English);
    EXPECT_EQ(read.entries.size(), c.reads ? c.count : 0);
    // A wrong count is no single line's fault, so the line stays 0 just as it does on success, and
    // the refusal text is what tells the two apart.
    EXPECT_EQ(read.line, 0u);
    if (c.reads) {
      EXPECT_EQ(read.refusal, "");
      continue;
    }
    const LeagueText why = c.count < 2 ? LeagueText::TooFew : LeagueText::TooMany;
    for (const Language language : {Language::English, Language::Chinese}) {
      std::string expected = LeagueTextOf(language, why);
      // The text has to hold %1 in both languages: if find came back with npos, replace would
      // throw out_of_range. With 65 entries the mark becomes "65".
      expected.replace(expected.find("%1"), 2, std::to_string(c.count));
      EXPECT_EQ(ReadLeagueEntries(Lines(c.count), language).refusal, expected);
    }
  }
}

}  // namespace
}  // namespace vald
