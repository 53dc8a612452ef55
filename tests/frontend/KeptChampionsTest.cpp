// The kept champions: the last ten winners newest first, each code once, and the
// plain text they are kept in, which nothing but a whole, well-formed text passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/KeptChampions.h"

namespace vald {
namespace {

// The test's codes: capital letters and digits.
bool TestCode(std::string_view code) {
  // An empty code passes this check, as it holds no character outside the set, so the NoCode text
  // further down has to be refused by Parse itself.
  return code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string_view::npos;
}

// Add puts each entry at the front, so the last one given here comes first in Entries(): the lists
// in these tests read in the opposite order to what they expect.
KeptChampions Kept(const std::vector<KeptChampion>& oldestFirst) {
  KeptChampions champions;
  for (const KeptChampion& entry : oldestFirst) champions.Add(entry);
  return champions;
}

// Both ends are included: Numbered(3, 5) gives C3 at 3000, C4 at 4000 and C5 at 5000, oldest
// first, ready for Kept.
std::vector<KeptChampion> Numbered(int from, int to) {
  std::vector<KeptChampion> entries;
  for (int i = from; i <= to; ++i) entries.push_back({"C" + std::to_string(i), 1000 * i});
  return entries;
}

TEST(KeptChampions, NewestFirst) {
  const KeptChampions champions = Kept({{"ALPHA", 10}, {"BETA", 20}, {"GAMMA", 30}});
  const std::vector<KeptChampion> expected{{"GAMMA", 30}, {"BETA", 20}, {"ALPHA", 10}};
  EXPECT_EQ(champions.Entries(), expected);
}

TEST(KeptChampions, KeepsTheTenNewest) {
  const KeptChampions champions = Kept(Numbered(1, 12));
  // Twelve are added and ten stay, so C1 and C2 have dropped out; C3 to C12 are reversed to put
  // C12 in front.
  std::vector<KeptChampion> expected = Numbered(3, 12);
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(champions.Entries(), expected);
}

// The cap, at exactly its count and one past it, in the list and in its text.
TEST(KeptChampions, TenAreKeptAndTheEleventhDropsTheOldest) {
  std::vector<KeptChampion> ten = Numbered(1, 10);
  EXPECT_EQ(Kept(ten).Entries().size(), KeptChampions::kMostKept);
  EXPECT_EQ(Kept(ten).Entries().back(), ten.front());
  std::vector<KeptChampion> eleven = Numbered(1, 11);
  EXPECT_EQ(Kept(eleven).Entries().size(), KeptChampions::kMostKept);
  // C11 has pushed out C1, which leaves C2, the second of the ten, as the oldest at the back.
  EXPECT_EQ(Kept(eleven).Entries().back(), ten[1]);
  // Parse has to take exactly ten entries; the ElevenEntries text below pins the refusal of one
  // more.
  const auto parsed = KeptChampions::Parse(Kept(ten).Text(), TestCode);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, Kept(ten));
}

// A champion's later state takes the place of its earlier one, wherever that stood.
TEST(KeptChampions, ALaterStateReplacesTheEarlier) {
  KeptChampions champions = Kept({{"ALPHA", 10}, {"BETA", 20}, {"GAMMA", 30}});
  // The second argument is the code of the state to be taken out. ALPHA stood at the back, yet
  // ALPHA2 goes to the front: the earlier entry is removed and the later one added as the newest,
  // not written over the old position.
  champions.Add({"ALPHA2", 40}, "ALPHA");
  const std::vector<KeptChampion> expected{{"ALPHA2", 40}, {"GAMMA", 30}, {"BETA", 20}};
  EXPECT_EQ(champions.Entries(), expected);
  // Replacing one that is no longer kept keeps the rest.
  champions.Add({"ALPHA3", 50}, "DROPPED");
  // ALPHA2, GAMMA and BETA stay and ALPHA3 joins them, which makes four.
  EXPECT_EQ(champions.Entries().size(), 4u);
  // A full list replaced into keeps ten, the oldest among them.
  KeptChampions full = Kept(Numbered(1, 10));
  // C5 has to leave before the cap is applied: ten less one plus one is ten, and C1 survives.
  // Dropping the oldest first would lose C1 and leave only nine.
  full.Add({"C5B", 99'000}, "C5");
  EXPECT_EQ(full.Entries().size(), KeptChampions::kMostKept);
  EXPECT_EQ(full.Entries().front().code, "C5B");
  EXPECT_EQ(full.Entries().back().code, "C1");
}

// Entries are matched by code alone. The time differs here, and the old ALPHA still goes, without
// a second argument to name it.
TEST(KeptChampions, AChampionKeptAgainMovesToTheFrontWithItsNewTime) {
  KeptChampions champions = Kept({{"ALPHA", 10}, {"BETA", 20}, {"GAMMA", 30}});
  champions.Add({"ALPHA", 40});
  const std::vector<KeptChampion> expected{{"ALPHA", 40}, {"GAMMA", 30}, {"BETA", 20}};
  EXPECT_EQ(champions.Entries(), expected);
}

TEST(KeptChampions, TheOldestKeptAgainInAFullListDropsNoOther) {
  KeptChampions champions = Kept(Numbered(1, 10));
  // C1 leaves the back and returns at the front, so the count stays at ten and C2 becomes the
  // oldest.
  champions.Add({"C1", 99'000});
  std::vector<KeptChampion> expected = Numbered(2, 10);
  std::reverse(expected.begin(), expected.end());
  expected.insert(expected.begin(), {"C1", 99'000});
  EXPECT_EQ(champions.Entries(), expected);
}

TEST(KeptChampions, TextIsTheHeaderThenOneLineAnEntryNewestFirstThenTheEnd) {
  // An empty list still writes its header and end line, which sets it apart from an empty text,
  // one that Parse refuses.
  EXPECT_EQ(KeptChampions().Text(), "valdrim-champions 1\nend\n");
  // B2 was added last and so stands first, although its time of -5 is the earlier one: the order
  // is that of adding, and the times do not sort the list.
  EXPECT_EQ(Kept({{"ALPHA", 1767225600000}, {"B2", -5}}).Text(),
            "valdrim-champions 1\n"
            "-5 B2\n"
            "1767225600000 ALPHA\n"
            "end\n");
}

TEST(KeptChampions, TextParsesBackToTheSameList) {
  // The last list holds both ends of the 64-bit range, and its newest entry has a smaller time
  // than the one after it, so Parse must not insist on falling times.
  const std::vector<KeptChampions> lists{
      KeptChampions(),
      Kept({{"ALPHA", 0}}),
      Kept(Numbered(1, 10)),
      Kept({{"MIN", INT64_MIN}, {"MAX", INT64_MAX}, {"NOW", 1767225600123}}),
  };
  for (const KeptChampions& list : lists) {
    const std::optional<KeptChampions> parsed = KeptChampions::Parse(list.Text(), TestCode);
    // This has to be an ASSERT, because the next check dereferences the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(parsed.has_value()) << list.Text();
    EXPECT_EQ(*parsed, list) << list.Text();
  }
}

TEST(KeptChampions, ATextCutShortAnywhereIsRefused) {
  const std::string text = Kept(Numbered(1, 10)).Text();
  // The lengths run from nothing to all but the last character, so even a text that lacks only the
  // line break after "end" is refused.
  for (std::size_t length = 0; length < text.size(); ++length) {
    EXPECT_FALSE(KeptChampions::Parse(text.substr(0, length), TestCode).has_value()) << text.substr(0, length);
  }
}

TEST(KeptChampions, TheValidatorSeesEachCodeAlone) {
  std::vector<std::string> seen;
  const auto recorder = [&](std::string_view code) {
    seen.emplace_back(code);
    return true;
  };
  // Only the first space parts the number from the code, so "5 A B" holds the code "A B". The
  // validator gets neither the number nor the line break, and gets the codes in the order of the
  // text.
  ASSERT_TRUE(KeptChampions::Parse("valdrim-champions 1\n5 A B\n7 C\nend\n", recorder).has_value());
  EXPECT_EQ(seen, (std::vector<std::string>{"A B", "C"}));
}

TEST(KeptChampions, ACodeIsPrintableAsciiWhateverTheValidatorSays) {
  // This validator agrees to everything, so a refusal below can only be Parse's own.
  const auto anyCode = [](std::string_view) { return true; };
  // The code with a NUL inside needs its length of 6 spelled out, or the string would end after
  // "AL".
  const std::string codes[] = {
      "AL\x01PHA", std::string("AL\0PHA", 6), "ALPHA\x7f", "ALPH\xc3\x80", "ALPHA\r", "\t",
  };
  for (const std::string& code : codes) {
    EXPECT_FALSE(KeptChampions::Parse("valdrim-champions 1\n5 " + code + "\nend\n", anyCode).has_value()) << code;
  }
  // The second space belongs to the code, which is " !~": the space and the tilde are the two ends
  // of printable ASCII, and both are allowed.
  EXPECT_TRUE(KeptChampions::Parse("valdrim-champions 1\n5  !~\nend\n", anyCode).has_value());
}

struct Refused {
  const char* name;
  // A std::string rather than a character pointer, since one of the texts ends in a NUL that has
  // to be counted.
  std::string text;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// parameter.
void PrintTo(const Refused& r, std::ostream* out) { *out << r.name; }

class KeptChampionsParse : public ::testing::TestWithParam<Refused> {};

TEST_P(KeptChampionsParse, RefusesTheWholeText) {
  EXPECT_FALSE(KeptChampions::Parse(GetParam().text, TestCode).has_value()) << GetParam().text;
}

// The codes C1 to C11 all differ, so the count is what is wrong and not a repeated code.
std::string ElevenEntries() {
  std::string text = "valdrim-champions 1\n";
  for (int i = 1; i <= 11; ++i) text += std::to_string(i) + " C" + std::to_string(i) + "\n";
  return text + "end\n";
}

// Each text is whole but for the one fault its name says.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeptChampionsParse,
    ::testing::Values(
        Refused{"Nothing", ""},
        Refused{"NoHeader", "5 ALPHA\nend\n"},
        Refused{"AnotherVersion", "valdrim-champions 2\n5 ALPHA\nend\n"},
        Refused{"AnotherProgram", "other-champions 1\nend\n"},
        Refused{"HeaderEndedByCrLf", "valdrim-champions 1\r\nend\n"},
        Refused{"LineCutOff", "valdrim-champions 1\n5 ALPHA\n6 BET"},
        Refused{"NoEndLine", "valdrim-champions 1\n5 ALPHA\n"},
        Refused{"EndLineCutOff", "valdrim-champions 1\n5 ALPHA\nend"},
        Refused{"LineEndedByCrLf", "valdrim-champions 1\n5 ALPHA\r\nend\n"},
        Refused{"NoNumber", "valdrim-champions 1\n ALPHA\nend\n"},
        Refused{"NoCode", "valdrim-champions 1\n5 \nend\n"},
        Refused{"NoSpace", "valdrim-champions 1\n5ALPHA\nend\n"},
        Refused{"TabForSpace", "valdrim-champions 1\n5\tALPHA\nend\n"},
        Refused{"LetterInNumber", "valdrim-champions 1\n5x ALPHA\nend\n"},
        Refused{"LeadingZero", "valdrim-champions 1\n05 ALPHA\nend\n"},
        Refused{"PlusSign", "valdrim-champions 1\n+5 ALPHA\nend\n"},
        Refused{"MinusZero", "valdrim-champions 1\n-0 ALPHA\nend\n"},
        Refused{"LeadingBlank", "valdrim-champions 1\n 5 ALPHA\nend\n"},
        Refused{"NumberTooBig", "valdrim-champions 1\n9223372036854775808 ALPHA\nend\n"},
        Refused{"RefusedCode", "valdrim-champions 1\n5 alpha\nend\n"},
        Refused{"CodeKeptTwice", "valdrim-champions 1\n6 ALPHA\n5 ALPHA\nend\n"},
        Refused{"ElevenEntries", ElevenEntries()},
        Refused{"EmptyLine", "valdrim-champions 1\n5 ALPHA\n\nend\n"},
        Refused{"EntryAfterTheEnd", "valdrim-champions 1\n5 ALPHA\nend\n6 BETA\n"},
        Refused{"TwoEndLines", "valdrim-champions 1\n5 ALPHA\nend\nend\n"},
        Refused{"TrailingJunk", "valdrim-champions 1\n5 ALPHA\nend\nxyz"},
        Refused{"TrailingNul", std::string("valdrim-champions 1\n5 ALPHA\nend\n\0", 33)}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vald
