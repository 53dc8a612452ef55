/*
 * Reads a side from text and writes it back, as a champion's code or as ten digits. A text that
 * looks like a code is judged only as one, so its problem reaches the caller.
 */
#include "frontend/FighterEntry.h"

#include "frontend/ChampionCode.h"

namespace vald {

ReadEntry ReadFighterEntry(std::string_view text) {
  ReadEntry read;
  if (LooksLikeChampionCode(text)) {
    read.asCode = true;
    const ReadChampion champion = ReadChampionCode(text);
    read.problem = champion.problem;
    if (champion.problem == CodeProblem::None) read.entry = FighterEntry{champion.champion.digits, champion.champion};
    return read;
  }
  if (text.size() != 10) return read;
  FighterEntry entry;
  for (size_t row = 0; row < text.size(); ++row) {
    // The digits collect in a local entry, so one bad character leaves the result without any.
    if (text[row] < '0' || text[row] > '9') return read;
    entry.digits[row] = text[row] - '0';
  }
  read.entry = entry;
  return read;
}

std::string WrittenForm(const FighterEntry& fighter) {
  // The champion goes first, since its digits alone would not bring it back as it stands.
  if (fighter.champion) return ChampionCode(*fighter.champion);
  std::string digits;
  for (const int32_t d : fighter.digits) digits += static_cast<char>('0' + d);
  return digits;
}

}  // namespace vald
