/*
 * Supplies the league window's wording from a constant table, picked by text and then by language,
 * as a new string for each call.
 */
#include "LeagueWindowTexts.h"

#include <array>

namespace vald {
namespace {

constexpr int kTexts = static_cast<int>(LeagueWindowText::Count);

// [text][language]: English, Traditional Chinese.
constexpr std::array<std::array<const char*, 2>, kTexts> kLeagueWindowTexts = {{
    {"League", "聯賽"},
    {"Entries, one a line: [name:] champion code or ten digits", "參賽者，每行一個：[名稱:] 冠軍代碼或十個數字"},
    {"Add kept champions", "加入保存的冠軍"},
    {"No champion is kept yet.", "還沒有保存任何冠軍。"},
    {"Meetings of each pair", "每對交手次數"},
    {"Seed", "種子"},
    {"The seed is a whole number from 0 to 18446744073709551615.", "種子是 0 到 18446744073709551615 之間的整數。"},
    {"Run", "開始"},
    {"%1 of %2 battles", "%2 場中的第 %1 場"},
    {"Copy league code", "複製聯賽代碼"},
    {"League code copied to the clipboard:", "聯賽代碼已複製到剪貼簿："},
    {"Run a league first.", "請先進行一次聯賽。"},
    {"Rank", "名次"},
    {"Name", "名稱"},
    {"Wins", "勝"},
    {"Losses", "負"},
    {"Share", "勝率"},
    {"Rating", "評分"},
    {"Head to head: wins of the row's entry over the column's", "對戰表：橫列參賽者勝直行參賽者的次數"},
    {"Double-click a row or a cell to watch its first battle.", "按兩下一列或一格，觀看其第一場戰鬥。"},
}};

}  // namespace

// Running names %2 before %1 in Chinese, so placeholders must be filled by number and not by the
// order in which they appear.
std::string LeagueWindowTextOf(Language language, LeagueWindowText text) {
  // Neither index is checked here: Count is no text and must not be passed, as its row would lie
  // just past the table.
  return kLeagueWindowTexts[static_cast<int>(text)][static_cast<int>(language)];
}

}  // namespace vald
