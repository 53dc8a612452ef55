#include "web/PageOdds.h"

#include <array>
#include <optional>
#include <string>

#include "core/FighterLimits.h"
#include "frontend/ChampionCode.h"
#include "text/OddsTexts.h"
#include "web/OddsPage.h"

namespace vald {

void PageOdds::AskOf(PageDigitDialog& dialog) const {
  if (dialog.IsOpen()) {
    AskColumns(dialog);
  } else {
    AskBattle();
  }
}

void PageOdds::AskColumns(PageDigitDialog& dialog) const {
  const std::optional<std::string> one = dialog.ColumnFighter(0);
  const std::optional<std::string> two = dialog.ColumnFighter(1);
  if (!one || !two) {
    page::ShowOddsNote(OddsTextOf(session_.language(), OddsText::NeedsDigits));
    return;
  }
  page::AskOdds(*one, *two);
}

void PageOdds::AskBattle() const {
  const RunRecorder& record = session_.game().record();
  if (!record.BattleBegun()) {
    page::ShowOddsNote(OddsTextOf(session_.language(), OddsText::NoBattle));
    return;
  }
  // Both fighters as the battle began: champions, as they stood ready.
  const BattleState& ready = record.BattleOnScreen().start.state;
  std::array<std::string, 2> codes;
  for (int side = 0; side < 2; ++side) {
    if (!RulesCanProduce(ready.Fighters[side], ready.BornFrom[side])) {
      page::ShowOddsNote(OddsTextOf(session_.language(), OddsText::NoBattle));
      return;
    }
    codes[side] = ChampionCode({ready.Fighters[side], ready.BornFrom[side]});
  }
  page::AskOdds(codes[0], codes[1]);
}

}  // namespace vald
