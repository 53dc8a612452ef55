/*
 * Gives the wording of a battle's odds in the asked language, with the numbered placeholders still
 * in it.
 */
#include "OddsTexts.h"

#include <array>

namespace vald {
namespace {

constexpr int kTexts = static_cast<int>(OddsText::Count);

// [text][language]: English, Traditional Chinese.
const std::array<std::array<const char*, 2>, kTexts> kOddsTexts = {{
    {"Odds", "勝算"},
    {"Odds of this battle", "這場戰鬥的勝算"},
    {"Working out the odds...", "正在計算勝算……"},
    {"Side %1 wins %2 (95%: %3 to %4)", "%1 方勝率 %2（95% 區間：%3 至 %4）"},
    {"%1 battles, %2 actions on average", "%1 場戰鬥，平均 %2 個行動"},
    {"Both sides need ten digits.", "兩方都需要十個數字。"},
    {"No battle has begun yet.", "尚未開始任何戰鬥。"},
}};

}  // namespace

std::string OddsTextOf(Language language, OddsText text) {
  // SideWins has the value 3, so in Chinese this reads row 3, column 1, which holds %1 to %4.
  return kOddsTexts[static_cast<int>(text)][static_cast<int>(language)];
}

}  // namespace vald
