/*
 * Turns a LeagueViewText value into its English or Chinese wording by plain table indexing, so the
 * table's rows must stand in the enum's order.
 */
#include "LeagueViewTexts.h"

#include <array>

namespace vald {
namespace {

// Count comes last in the enum, so its value is the number of texts. An enumerator added without a
// row would leave null pointers in the table's last row.
constexpr int kTexts = static_cast<int>(LeagueViewText::Count);

// [text][language]: English, Traditional Chinese.
constexpr std::array<std::array<const char*, 2>, kTexts> kLeagueViewTexts = {{
    {"League", "聯賽"},
    {"League", "聯賽"},
    {"Entries, one a line: [name:] champion code or ten digits", "參賽者，一行一個：[名字:] 冠軍代碼或十個數字"},
    {"Add kept champions", "加入保留的冠軍"},
    {"No champions are kept.", "沒有保留的冠軍。"},
    {"Meetings a pair", "每對交手次數"},
    {"Seed", "種子"},
    {"Run", "開始"},
    {"Close", "關閉"},
    {"#", "名次"},
    {"Name", "名字"},
    {"W", "勝"},
    {"L", "敗"},
    {"Share", "勝率"},
    {"Rating", "評分"},
    {"Head-to-head: wins of the row's entry over the column's", "對戰表：橫列參賽者勝直欄參賽者的次數"},
    {"Tap a row or a cell to watch one of its battles.", "點一列或一格，觀看其中一場戰鬥。"},
    {"Link to this league", "這場聯賽的連結"},
    {"Meetings are 1 to 1000, and the seed a whole number from 0.", "交手次數須為 1 到 1000，種子須為 0 以上的整數。"},
}};

}  // namespace

std::string LeagueViewTextOf(Language language, LeagueViewText text) {
  // Rank has the value 9, so in English this reads row 9, column 0: "#".
  return kLeagueViewTexts[static_cast<int>(text)][static_cast<int>(language)];
}

}  // namespace vald
