#include "web/PageOdds.h"

#include <optional>
#include <string>

#include "frontend/ChampionCode.h"
#include "frontend/OddsAsked.h"
#include "text/OddsTexts.h"
#include "web/OddsPage.h"

namespace vald {
namespace {

// A side as the worker reads it: a champion's code, or ten digits.
std::string SideText(const FighterEntry& side) {
  if (side.champion) return ChampionCode(*side.champion);
  std::string digits;
  for (const int32_t digit : side.digits) digits += static_cast<char>('0' + digit);
  return digits;
}

}  // namespace

void PageOdds::AskOf(PageDigitDialog& dialog) const {
  const bool columns = dialog.IsOpen();
  const std::optional<OddsQuestion> question = columns ? DialogOdds(dialog.entry(), session_) : BattleOdds(session_);
  if (!question) {
    page::ShowOddsNote(OddsTextOf(session_.language(), columns ? OddsText::NeedsDigits : OddsText::NoBattle));
    return;
  }
  page::AskOdds(SideText(question->sides[0]), SideText(question->sides[1]));
}

}  // namespace vald
