#include <gtest/gtest.h>

#include <iconv.h>

#include <array>
#include <string>
#include <vector>

#include "text/Big5.h"
#include "text/HelpText.h"
#include "text/TextTables.h"
#include "text/Texts.h"

namespace vald {
namespace {

// The tables as the game shows them, written out once: English, then Chinese in UTF-8.
struct Entry {
  const char* english;
  const char* chinese;
};

constexpr auto kUiTexts = std::to_array<Entry>({
    {"Class", "職業"},          {"Level", "等級"},        {"HP", "生命"},          {"MP", "魔力"},
    {"Might", "力量"},          {"Intellect", "智力"},    {"Armor", "防禦"},       {"Speed", "速度"},
    {"Luck", "幸運"},           {"Exp", "經驗值"},        {"Start", "開始"},       {"Stop", "停止"},
    {"OK", "確定"},             {"Random", "亂數"},       {"Level UP", "等級提昇"}, {"Max Hit", "奮力攻擊"},
    {"Hit", "攻擊"},            {"Miss", "失誤"},         {"Cure", "治療"},        {"-=Dead=-", "-=死亡=-"},
    {"Winer Is", "勝利者是"},   {"Fight Result", "戰鬥結果"}, {"use", "使用"},
});
constexpr auto kSpellNames = std::to_array<Entry>({
    {"Fire Bolt", "火弩"},
    {"Fire Blaster", "烈焰風暴"},
    {"Inferno", "地獄之火"},
    {"Curse", "詛咒術"},
    {"Flame Arrow", "火焰箭"},
    {"First Aid", "急救術"},
    {"Power Cure", "強力回復"},
});
constexpr auto kClassNames = std::to_array<Entry>({
    {"Knight", "武士"},
    {"Crown Knight", "皇冠騎士"},
    {"Rose Knight", "玫瑰騎士"},
    {"Crusader", "十字軍"},
    {"Paladin", "神聖戰士"},
    {"Sadhu", "聖者"},
    {"Master", "精靈"},
    {"Voice Master", "音波精靈"},
    {"Arch Master", "精靈王"},
    {"Wizard", "巫師"},
    {"Curse user", "咒術師"},
    {"Archmage", "大魔導士"},
});
static_assert(kUiTexts.size() == kUiTextCount && kSpellNames.size() == kSpellNameCount &&
              kClassNames.size() == kClassNameCount);

// Help lines 1 to 8; lines 9 and 10 and the caption are the program's own.
constexpr auto kHelpLines = std::to_array<Entry>({
    {"This is a good way to kill time when you have felt afraid to any large game.",
     "這是一個當你已經對巨大的遊戲感到恐懼時的不錯的打發時間方法"},
    {"At first, click (Start), program will ask you to type each ten numbers for (One) and (Two), then click (OK) "
     "to fight.",
     "按下開始後程式會要求你為(One)和(Two)輸入各十個數字，接著按確定開戰"},
    {"Speed:Slow->Fast is 1000->1.",
     "速度：1為最快，1000最慢．"},
    {"There are Crusaders, Wizards, Masters and Knights in this game.",
     "其中共分為十字軍、武士、巫師及精靈．"},
    {"When your ability has got to certain class, you might turn to Paladins, Curse users, Voice masters and Crown "
     "Knights.",
     "而當能力到達某個水準時，則會轉職為神聖戰士、皇冠騎士、咒術師及音波精靈"},
    {"There is also an another opportunity to turn to highest class.",
     "另外還有一次轉職機會可到最高等級職業．"},
    {"Beside this, in this game are seven kinds of magic!",
     "除此之外，尚有七種魔法．"},
    {"At last, thanks for your play!",
     "最後，感謝你下載這個遊戲來玩！"},
});

// UTF-8 to Big5 by iconv: the written-out Chinese, encoded independently of the program's own
// conversion, must be exactly the stored bytes. The WebAssembly build's C library (musl) decodes
// Big5 but cannot encode it, so there the stored bytes are left to the native build and only what
// each language shows is checked.
#ifdef __EMSCRIPTEN__
constexpr bool kCanEncodeBig5 = false;
#else
constexpr bool kCanEncodeBig5 = true;
#endif

std::string Utf8ToBig5(const std::string& utf8) {
  iconv_t cd = iconv_open("BIG5", "UTF-8");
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

// Every entry of one table: the stored bytes of both rows, and the text shown in each language.
template <size_t N, typename Shown>
void ExpectTable(const char* name, const std::array<Entry, N>& expected, const char* const (&stored)[2][N],
                 Shown shown) {
  const Texts en(Language::English);
  const Texts zh(Language::Chinese);
  for (size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(std::string(name) + " " + std::to_string(i));
    EXPECT_STREQ(stored[0][i], expected[i].english);
    if (kCanEncodeBig5) {
      EXPECT_EQ(stored[1][i], Utf8ToBig5(expected[i].chinese));
    }
    EXPECT_EQ(shown(en, static_cast<int>(i)), expected[i].english);
    EXPECT_EQ(shown(zh, static_cast<int>(i)), expected[i].chinese);
  }
}

TEST(TextTables, EveryEntryInBothLanguages) {
  ExpectTable("UiTexts", kUiTexts, UiTexts, [](const Texts& t, int i) { return t.Ui(i); });
  ExpectTable("SpellNames", kSpellNames, SpellNames, [](const Texts& t, int i) { return t.Spell(i); });
  ExpectTable("ClassNames", kClassNames, ClassNames, [](const Texts& t, int i) { return t.ClassName(i); });
}

TEST(TextTables, Big5ConversionRejectsBrokenBytes) {
  EXPECT_EQ(Big5ToUtf8("Level UP"), "Level UP");
  EXPECT_EQ(Big5ToUtf8(""), "");
  EXPECT_THROW(Big5ToUtf8("\xa4"), std::runtime_error);  // a lead byte without its trail
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + 2;
  }
  lines.push_back(text.substr(from));
  return lines;
}

TEST(TextTables, PromptAndHelp) {
  EXPECT_EQ(Big5ToUtf8(kLanguagePromptText), "Use Chinese Version? [使用中文版本?]");
  EXPECT_EQ(Big5ToUtf8(kLanguagePromptCaption), "Language [語言]");
  const std::vector<std::string> english = LinesOf(HelpText(Language::English));
  const std::vector<std::string> chinese = LinesOf(HelpText(Language::Chinese));
  ASSERT_EQ(english.size(), 10u);
  ASSERT_EQ(chinese.size(), 10u);
  for (size_t i = 0; i < kHelpLines.size(); ++i) {
    EXPECT_EQ(english[i], kHelpLines[i].english) << "line " << i + 1;
    EXPECT_EQ(Big5ToUtf8(chinese[i]), kHelpLines[i].chinese) << "line " << i + 1;
    if (kCanEncodeBig5) {
      EXPECT_EQ(chinese[i], Utf8ToBig5(kHelpLines[i].chinese)) << "line " << i + 1;
    }
  }
  for (Language language : {Language::English, Language::Chinese}) {
    EXPECT_FALSE(LinesOf(HelpText(language)).back().empty());  // no break after the last line
    EXPECT_NE(HelpCaption(language).find("Valdrim"), std::string::npos);
  }
  EXPECT_EQ(HelpCaption(Language::English), "About Valdrim Ver. 1.1 - by the Valdrim authors");
  EXPECT_EQ(Big5ToUtf8(HelpCaption(Language::Chinese)), "關於 Valdrim Ver. 1.1 － Valdrim 作者群");
  // The program's own Chinese lines and caption are exact Big5 too: they survive the way back.
  if (!kCanEncodeBig5) return;
  for (const std::string& text : {HelpText(Language::Chinese), HelpCaption(Language::Chinese)}) {
    EXPECT_EQ(Utf8ToBig5(Big5ToUtf8(text)), text);
  }
}

}  // namespace
}  // namespace vald
