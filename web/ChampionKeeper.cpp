/*
 * Keeps the codes of winning champions in the browser's storage and lists them on the page. Load
 * fills kept_, the working copy; each win is then added to it, stored as a whole text and shown
 * again. Stored text that does not parse goes under a key of its own before a new list is stored.
 */
#include "web/ChampionKeeper.h"

#include "frontend/ChampionCode.h"
#include "frontend/JsonString.h"
#include "frontend/KeptEntryLabel.h"
#include "text/ShareTexts.h"
#include "web/SharePage.h"

namespace vald {

void ChampionKeeper::Load() {
  if (const std::optional<std::string> stored = page::StoredChampions()) {
    if (std::optional<KeptChampions> read = KeptChampions::Parse(*stored, ReadsAsChampion)) {
      kept_ = std::move(*read);
    } else if (page::KeepingOn()) {
      SetAside();
    } else {
      // Nothing is written while keeping is off; Won sets the text aside before its first store.
      unread_ = true;
    }
  }
  Show();
}

void ChampionKeeper::Won(int side, const Champion& winner) {
  const std::string code = ChampionCode(winner);
  page::ShowWinner(side, code);
  if (!page::KeepingOn()) return;
  if (unread_) SetAside();
  kept_.Add({code, page::NowMs()});
  page::StoreChampions(kept_.Text());
  Show();
}

void ChampionKeeper::BringBack(PageDigitDialog& dialog, int side, int index) const {
  // An index outside the list is ignored: with three entries, 0 to 2 pass.
  if (index < 0 || static_cast<size_t>(index) >= kept_.Entries().size()) return;
  const ReadChampion read = ReadChampionCode(kept_.Entries()[static_cast<size_t>(index)].code);
  dialog.BringChampion(side, read.champion);
}

void ChampionKeeper::SetAside() {
  // Cleared before ShowBox, whose nested loop goes on handling input: a win meanwhile must not set
  // the text aside again.
  unread_ = false;
  const std::string key = "valdrim.champions.damaged-" + std::to_string(page::NowMs());
  page::SetChampionsAside(key);
  const Language language = game_.language();
  loop_.ShowBox(ShareTextOf(language, ShareText::KeptSetAside) + "\n" + key, ShareTextOf(language, ShareText::KeptCaption),
                /*yesNo=*/false);
}

void ChampionKeeper::Show() const {
  std::string entries = "[";
  for (const KeptChampion& entry : kept_.Entries()) {
    if (entries.size() > 1) entries += ",";
    const std::string label = KeptEntryLabel(game_, ReadChampionCode(entry.code).champion.fighter);
    entries += "{\"label\":" + JsonString(label) + ",\"wonAtMs\":" + std::to_string(entry.wonAtMs) + "}";
  }
  page::ShowKept(entries + "]");
}

}  // namespace vald
