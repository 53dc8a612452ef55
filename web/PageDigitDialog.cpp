/*
 * Runs the digit dialog as one blocking call on the message loop: Ask hands the question to the
 * digit entry, shows the boxes and runs the loop until Hide has cleared the open flag, then reads
 * the answer. The entry reaches the page's boxes through the private overrides, so the page holds
 * the texts and the entry holds the rules.
 */
#include "web/PageDigitDialog.h"

#include "web/BrowserPaste.h"
#include "web/Page.h"
#include "web/StrToInt.h"

namespace vald {

static_assert(DigitEntry::kRows <= 1 << page::kInputRowBits, "a paste's input names every row");

PageDigitDialog::PageDigitDialog(Session& session, MessageLoop& loop)
    : session_(session), loop_(loop), entry_([&session] { return session.RollDigit(); }, *this, session.language()) {
  page::CreateDialog(session.texts().Ui(kTextOK), session.texts().Ui(kTextRandom));
}

DigitAnswer PageDigitDialog::Ask(const DigitQuestion& question) {
  entry_.Show(question);
  // A friend's challenge stands for side One in the first dialog, greyed.
  if (const std::optional<Champion>& challenger = session_.Challenger()) entry_.BringChampion(0, *challenger);
  // Set before the loop runs: its condition would otherwise hold from the start, and Ask would not
  // wait for the player.
  open_ = true;
  page::ShowDialog();
  loop_.RunUntil([this] { return !open_; });
  return entry_.Answer();
}

void PageDigitDialog::Paste(int side, int row, const std::string& text) {
  // The entry judges the text first; a box is written here only when it answers AsUsual.
  if (entry_.Paste(side, row, text) == Pasted::AsUsual) SetBoxText(side, row, PastedIntoOneCharacterBox(text));
}

std::optional<int32_t> PageDigitDialog::BoxValue(int side, int row) { return StrToInt(page::DigitBoxText(side, row)); }

void PageDigitDialog::SetBoxText(int side, int row, const std::string& text) { page::SetDigitBox(side, row, text); }

void PageDigitDialog::EnableBox(int side, int row, bool on) { page::EnableDigitBox(side, row, on); }

void PageDigitDialog::ShowError(const std::string& text, const std::string& caption) { loop_.ShowBox(text, caption, false); }

void PageDigitDialog::ProcessMessages() { loop_.ProcessMessages(); }

void PageDigitDialog::Hide() {
  // This is what ends the loop in Ask.
  open_ = false;
  page::HideDialog();
}

}  // namespace vald
