/*
 * Checks the stored texts by carrying them between encodings: Big5 bytes become UTF-8 through
 * Texts or Big5ToUtf8, and a helper turns them back for a byte-for-byte comparison. In the tables
 * used here, row 0 holds English and row 1 Chinese. Further tests compare chosen entries with
 * literals, look at the layout of the prompt and help texts, and fill message patterns with
 * values.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "text/Big5.h"
#include "text/HelpText.h"
#include "text/MessagePatterns.h"
#include "text/TextTables.h"
#include "text/Texts.h"

namespace vald {
namespace {

// Back to Big5 by a second iconv conversion, to prove each stored entry is the exact encoding.
std::string Utf8ToBig5(const std::string& utf8) {
  iconv_t cd = iconv_open("BIG5", "UTF-8");
  // Room for two output bytes per input byte plus four. iconv lowers outLeft as it writes, so the
  // resize below keeps exactly the bytes produced.
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* dst = out.data();
  size_t outLeft = out.size();
  const size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  EXPECT_NE(rc, static_cast<size_t>(-1)) << utf8;
  out.resize(out.size() - outLeft);
  return out;
}

TEST(TextTables, ChineseEntriesAreTheirExactBig5Bytes) {
  const Texts zh(Language::Chinese);
  // Utf8ToBig5 returns a std::string, so contents are compared, not pointers. An entry whose bytes
  // decode to a character that iconv encodes differently fails, and its index is printed.
  for (int i = 0; i < kUiTextCount; ++i) EXPECT_EQ(Utf8ToBig5(zh.Ui(i)), UiTexts[1][i]) << i;
  for (int i = 0; i < kSpellNameCount; ++i) EXPECT_EQ(Utf8ToBig5(zh.Spell(i)), SpellNames[1][i]) << i;
  for (int i = 0; i < kClassNameCount; ++i) EXPECT_EQ(Utf8ToBig5(zh.ClassName(i)), ClassNames[1][i]) << i;
  EXPECT_EQ(Utf8ToBig5(Big5ToUtf8(HelpText(Language::Chinese))), HelpText(Language::Chinese));
}

TEST(TextTables, ChosenEntriesInBothLanguages) {
  const Texts en(Language::English);
  const Texts zh(Language::Chinese);
  struct Case {
    const std::string& got;
    const char* expected;
  };
  const Case cases[] = {
      {en.Ui(0), "Class"},         {zh.Ui(0), "職業"},          {en.Ui(9), "Exp"},
      {zh.Ui(9), "經驗值"},        {en.Ui(19), "-=Dead=-"},     {zh.Ui(19), "-=死亡=-"},
      {en.Ui(20), "Winer Is"},     {zh.Ui(21), "戰鬥結果"},     {zh.Ui(14), "等級提昇"},
      {en.Spell(1), "Fire Blaster"}, {zh.Spell(1), "烈焰風暴"}, {zh.Spell(6), "強力回復"},
      {en.ClassName(10), "Curse user"}, {zh.ClassName(6), "精靈"}, {zh.ClassName(11), "大魔導士"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextTables, EnglishIsPlainAscii) {
  for (const auto* table : {UiTexts[0], SpellNames[0], ClassNames[0]}) {
    // Plain char may be signed: without the cast, a byte such as 0xa4 would be negative and pass
    // the bound.
    for (const char* c = table[0]; *c; ++c) EXPECT_LT(static_cast<unsigned char>(*c), 0x80);
  }
}

TEST(TextTables, Big5ConversionRejectsBrokenBytes) {
  EXPECT_EQ(Big5ToUtf8("Level UP"), "Level UP");
  EXPECT_EQ(Big5ToUtf8(""), "");
  EXPECT_THROW(Big5ToUtf8("\xa4"), std::runtime_error);  // a lead byte without its trail
}

TEST(TextTables, PromptAndHelp) {
  EXPECT_EQ(Big5ToUtf8(kLanguagePromptText), "Use Chinese Version? [使用中文版本?]");
  EXPECT_EQ(Big5ToUtf8(kLanguagePromptCaption), "Language [語言]");
  for (Language language : {Language::English, Language::Chinese}) {
    const std::string help = HelpText(language);
    // Counting starts at 1 because separators are counted: nine "\r\n" pairs make ten lines, and
    // the last line has no line end.
    size_t lines = 1;
    for (size_t at = help.find("\r\n"); at != std::string::npos; at = help.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 10u);
    EXPECT_NE(help.substr(help.size() - 2), "\r\n");
    EXPECT_NE(HelpCaption(language).find("Valdrim"), std::string::npos);
  }
  EXPECT_EQ(HelpText(Language::English).substr(0, 27), "This is a good way to kill ");
  // Twelve bytes are four characters of three UTF-8 bytes each.
  EXPECT_EQ(Big5ToUtf8(HelpText(Language::Chinese)).substr(0, 12), "這是一個");
}

TEST(MessagePatterns, FormatsIntegersAndTexts) {
  EXPECT_EQ(Format(kPatternSpell, 1, std::string("use"), std::string("Fire Bolt"), std::string("Hit"), 2,
                   std::string("MP"), 23, std::string("HP"), 37),
            "1 use Fire Bolt Hit 2, MP-23 HP-37");
  EXPECT_EQ(Format(kPatternWinner, std::string("Winer Is"), 1), "Winer Is -= 1 =- ");
  // The pattern supplies its own hyphen before the number, so -5 keeps its sign and comes out as
  // HP--5.
  EXPECT_EQ(Format(kPatternHit, 2, std::string("Hit"), 1, std::string("HP"), -5), "2 Hit 1, HP--5");
}

}  // namespace
}  // namespace vald
