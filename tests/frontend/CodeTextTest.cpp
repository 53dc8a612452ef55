/*
 * Writes bit fields as code text with WriteCode, then reads them back with ReadCodeText, whole,
 * retyped or damaged. A code begins with its kind and version, carries the fields in a
 * 32-character alphabet and holds a check over the text. Most tests share the bits of SomeBits and
 * compare either the bits read or the problem reported. The problems have an order that the cases
 * rely on: unreadable text first, then a failed check, then the wrong kind or version.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/ChampionCode.h"
#include "frontend/CodeText.h"

namespace vald {
namespace {

// Takes each way of writing to an edge: a count of 0 and one above INT32_MAX, INT32_MIN, whose
// magnitude does not fit an int32_t, and 34 one bits, more than a 32-bit word holds.
BitWriter SomeBits() {
  BitWriter bits;
  bits.Put(5, 3);
  bits.PutCount(0);
  bits.PutCount(4'000'000'000u);
  bits.PutSigned(-123456);
  bits.PutSigned(INT32_MIN);
  bits.Put(0x3FFFFFFFFull, 34);
  return bits;
}

TEST(CodeText, FieldsReadBackAsWritten) {
  const std::string code = WriteCode('C', 1, SomeBits());
  const ReadCode read = ReadCodeText(code, 'C', 1, 1);
  ASSERT_EQ(read.problem, CodeProblem::None);
  // The caller supplies the widths and kinds of field, so the reads must follow the order of the
  // writes in SomeBits exactly.
  BitReader bits(read.bits);
  EXPECT_EQ(bits.Get(3), 5u);
  EXPECT_EQ(bits.GetCount(), 0u);
  EXPECT_EQ(bits.GetCount(), 4'000'000'000u);
  EXPECT_EQ(bits.GetSigned(), -123456);
  EXPECT_EQ(bits.GetSigned(), INT32_MIN);
  EXPECT_EQ(bits.Get(34), 0x3FFFFFFFFull);
  EXPECT_TRUE(bits.AtEnd());
  EXPECT_EQ(bits.Get(5), std::nullopt);  // only the last character's padding is left
}

TEST(CodeText, WrittenInGroupsOfTheAlphabetOnly) {
  const std::string code = WriteCode('C', 1, SomeBits());
  EXPECT_EQ(code.substr(0, 2), "C1");
  for (size_t i = 0; i < code.size(); ++i) {
    // Groups are five characters long, which puts the hyphens at indices 5, 11, 17 and so on.
    if (i % 6 == 5) {
      EXPECT_EQ(code[i], '-') << code;
    } else {
      // The alphabet leaves out I, L, O and U.
      EXPECT_NE(std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ").find(code[i]), std::string::npos) << code;
    }
  }
}

TEST(CodeText, ReadsWhatAPersonMightType) {
  const std::string code = WriteCode('C', 1, SomeBits());
  std::string typed;
  // The kind and version are retyped too, so the leading "C1" becomes "cl" and must still be
  // recognised.
  for (const char c : code) {
    if (c == '-') {
      typed += ' ';
    } else if (c == '0') {
      typed += 'o';
    } else if (c == '1') {
      typed += 'l';
    } else {
      // The cast matters because tolower is undefined for a negative char.
      typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  const ReadCode read = ReadCodeText("  " + typed + "\n", 'C', 1, 1);
  ASSERT_EQ(read.problem, CodeProblem::None) << typed;
  EXPECT_EQ(read.bits, ReadCodeText(code, 'C', 1, 1).bits);
}

// Every look-alike that reading forgives, in place of the character it stands for,
// wherever that character stands; and every blank between characters.
TEST(CodeText, EachForgivenLookAlikeReadsAsItsCharacter) {
  const std::string code = WriteCode('C', 1, SomeBits());
  const std::vector<bool> bits = ReadCodeText(code, 'C', 1, 1).bits;
  const struct {
    char meant, typed;
  } kLookAlikes[] = {{'0', 'O'}, {'0', 'o'}, {'1', 'I'}, {'1', 'i'}, {'1', 'L'}, {'1', 'l'}};
  // Counts the substitutions so that the test cannot pass without trying one. The version digit at
  // index 1 alone gives four.
  int forgiven = 0;
  for (size_t at = 0; at < code.size(); ++at) {
    for (const auto& l : kLookAlikes) {
      if (code[at] != l.meant) continue;
      std::string typed = code;
      typed[at] = l.typed;
      const ReadCode read = ReadCodeText(typed, 'C', 1, 1);
      EXPECT_EQ(read.problem, CodeProblem::None) << typed;
      EXPECT_EQ(read.bits, bits) << typed;
      ++forgiven;
    }
    if (code[at] >= 'A' && code[at] <= 'Z') {
      std::string typed = code;
      typed[at] = static_cast<char>(code[at] - 'A' + 'a');
      EXPECT_EQ(ReadCodeText(typed, 'C', 1, 1).bits, bits) << typed;
    }
  }
  EXPECT_GT(forgiven, 0);
  // The empty string joins all the groups together; the others also leave a blank after the last
  // character.
  for (const char* blank : {"", " ", "-", "\t", "\r\n", " - "}) {
    std::string typed;
    for (const char c : code) {
      if (c == '-') continue;
      typed += c;
      typed += blank;
    }
    EXPECT_EQ(ReadCodeText(typed, 'C', 1, 1).bits, bits) << typed;
  }
}

// Of the versions a reader takes, the oldest and the newest read; one either side does not.
TEST(CodeText, ReadsEveryVersionFromTheOldestToTheNewest) {
  // The reader takes 2 to 5, so 1 and 6 are the nearest versions refused.
  for (int version = 0; version <= 9; ++version) {
    const ReadCode read = ReadCodeText(WriteCode('R', version, SomeBits()), 'R', 2, 5);
    const bool taken = version >= 2 && version <= 5;
    EXPECT_EQ(read.problem, taken ? CodeProblem::None : CodeProblem::OtherVersion) << version;
    if (taken) {
      EXPECT_EQ(read.version, version);
    }
  }
}

TEST(CodeText, EveryMistypedCharacterIsCaught) {
  const std::string code = WriteCode('C', 1, SomeBits());
  const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (size_t at = 0; at < code.size(); ++at) {
    // Putting a character in place of a hyphen would lengthen the code rather than mistype it.
    if (code[at] == '-') continue;
    // The first two positions are included: C changed to R gives Damaged, not OtherKind, because
    // the check covers the kind and version and is judged before them.
    for (const char other : alphabet) {
      if (other == code[at]) continue;
      std::string typo = code;
      typo[at] = other;
      EXPECT_EQ(ReadCodeText(typo, 'C', 1, 1).problem, CodeProblem::Damaged) << typo;
    }
  }
}

TEST(CodeText, RefusesWhatIsNoWholeCode) {
  const std::string code = WriteCode('C', 1, SomeBits());
  std::string swapped = code;
  // Indices 7 and 8 both lie in the second group, clear of its hyphen. If the two characters were
  // equal the swap would change nothing, hence the assertion below.
  std::swap(swapped[7], swapped[8]);
  ASSERT_NE(swapped, code);
  // Cutting six characters removes a whole group with its hyphen, so the rest is still well
  // grouped and only the check can tell. The codes of another kind or version come from WriteCode
  // with a matching check, which is why they get past Damaged.
  const struct {
    const char* name;
    std::string text;
    CodeProblem problem;
  } kCases[] = {
      {"two neighbours swapped", swapped, CodeProblem::Damaged},
      {"last character lost", code.substr(0, code.size() - 1), CodeProblem::Damaged},
      {"first group lost", code.substr(6), CodeProblem::Damaged},
      {"a character more", code + "0", CodeProblem::Damaged},
      {"a U, outside the alphabet", code.substr(0, 3) + "U" + code.substr(4), CodeProblem::NotACode},
      {"punctuation", code + "!", CodeProblem::NotACode},
      {"a non-ASCII byte", code + "\xc3\xa9", CodeProblem::NotACode},
      {"empty", "", CodeProblem::NotACode},
      {"too short to hold a check", "C1-0000", CodeProblem::NotACode},
      {"another kind", WriteCode('R', 1, SomeBits()), CodeProblem::OtherKind},
      {"another version", WriteCode('C', 2, SomeBits()), CodeProblem::OtherVersion},
  };
  for (const auto& c : kCases) EXPECT_EQ(ReadCodeText(c.text, 'C', 1, 1).problem, c.problem) << c.name;
}

// Only the beginning is looked at: "C1ABC" passes although it is too short to read as a code,
// while "C" and "Cat" lack the digit after the kind.
TEST(CodeText, AChampionCodeIsToldFromTyping) {
  EXPECT_TRUE(LooksLikeChampionCode("C1ABC"));
  EXPECT_TRUE(LooksLikeChampionCode("  c1-abc"));
  EXPECT_FALSE(LooksLikeChampionCode("1234567890"));
  EXPECT_FALSE(LooksLikeChampionCode("C"));
  EXPECT_FALSE(LooksLikeChampionCode("Cat"));
  EXPECT_FALSE(LooksLikeChampionCode("R1ABC"));
  EXPECT_FALSE(LooksLikeChampionCode(""));
}

}  // namespace
}  // namespace vald
