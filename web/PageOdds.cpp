#include "web/PageOdds.h"

#include <optional>
#include <string>

#include "frontend/OddsAsked.h"
#include "text/OddsTexts.h"
#include "web/OddsPage.h"

namespace vald {

void PageOdds::AskOf(PageDigitDialog& dialog) const {
  const bool columns = dialog.IsOpen();
  const std::optional<OddsQuestion> question = columns ? DialogOdds(dialog.entry(), session_) : BattleOdds(session_);
  if (!question) {
    page::ShowOddsNote(OddsTextOf(session_.language(), columns ? OddsText::NeedsDigits : OddsText::NoBattle));
    return;
  }
  // As the worker reads them: a champion's code, or ten digits.
  page::AskOdds(WrittenForm(question->sides[0]), WrittenForm(question->sides[1]));
}

}  // namespace vald
