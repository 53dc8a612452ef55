/*
 * Carries digits and messages between entry_ and the page's dialog, and makes ShowModal block by
 * running the message loop until Hide clears open_.
 */
#include "web/WebData.h"

#include "web/Page.h"
#include "web/StrToInt.h"

namespace vald {

WebData::WebData(Game& game, MessageLoop& loop) : loop_(loop), entry_(game, *this) {
  // Button texts are read only here, so the language must already be chosen.
  page::CreateDialog(game.texts().Ui(kTextOK), game.texts().Ui(kTextRandom));
}

void WebData::ShowModal() {
  entry_.FormShow();
  // Set before the wait, whose condition would otherwise already hold.
  open_ = true;
  page::ShowDialog();
  loop_.RunUntil([this] { return !open_; });
}

std::optional<int32_t> WebData::BoxValue(int side, int row) { return StrToInt(page::DigitBoxText(side, row)); }

void WebData::SetBoxText(int side, int row, const std::string& text) { page::SetDigitBox(side, row, text); }

void WebData::EnableBox(int side, int row, bool on) { page::EnableDigitBox(side, row, on); }

void WebData::ShowError(const std::string& text, const std::string& caption) { loop_.ShowBox(text, caption, false); }

void WebData::ProcessMessages() { loop_.ProcessMessages(); }

void WebData::Hide() {
  open_ = false;
  page::HideDialog();
}

}  // namespace vald
