/*
 * Looks up the wording for a refused league line or entry count, with one table row per LeagueText
 * value and one column per Language.
 */
#include "LeagueTexts.h"

#include <array>

namespace vald {
namespace {

constexpr int kTexts = static_cast<int>(LeagueText::Count);

// [text][language]: English, Traditional Chinese.
constexpr std::array<std::array<const char*, 2>, kTexts> kLeagueTexts = {{
    {"Line %1: %2", "第 %1 行：%2"},
    {"This line is neither a champion code nor ten digits 0 to 9.", "這一行既不是冠軍代碼，也不是十個 0 到 9 的數字。"},
    {"A league needs at least 2 entries; this one has %1.", "聯賽至少需要 2 個參賽者；這裡只有 %1 個。"},
    {"A league takes at most 64 entries; this one has %1.", "聯賽最多只能有 64 個參賽者；這裡有 %1 個。"},
}};

}  // namespace

// Placeholders such as %1 come back as they stand, for the caller to fill.
std::string LeagueTextOf(Language language, LeagueText text) {
  return kLeagueTexts[static_cast<int>(text)][static_cast<int>(language)];
}

}  // namespace vald
