/*
 * Keeps the page's sharing panel in step with the session. The constructor sends the panel its
 * texts; after that the methods named for a change send the page the session's present state,
 * while Share, Challenge and BringBack carry out what the player asked for there. Codes and notes
 * go to the panel, a champion brought back goes to the digit dialog, and messages go through the
 * message loop's box.
 */
#include "web/SharePanel.h"

#include <utility>
#include <vector>

#include "frontend/ChallengeLink.h"
#include "frontend/ChampionCode.h"
#include "frontend/JsonString.h"
#include "frontend/KeptEntryLabel.h"
#include "text/OddsTexts.h"
#include "text/ShareTexts.h"
#include "web/SharePage.h"

namespace vald {
namespace {

// The panel's texts, by the names site/share.js reads them by.
std::string PanelTexts(Language language) {
  // The names are keys that site/share.js looks up, so renaming one here means renaming it there
  // too.
  const std::pair<const char*, ShareText> named[] = {
      {"copyChampion", ShareText::CopyChampion},   {"keptCaption", ShareText::KeptCaption},
      {"bringBack", ShareText::BringBack},         {"noneKept", ShareText::NoneKept},
      {"keepingOff", ShareText::KeepingOff},       {"keepWinners", ShareText::KeepWinners},
      {"shareBattle", ShareText::ShareBattle},     {"shareRun", ShareText::ShareRun},
      {"replay", ShareText::ReplayCaption},        {"replayLink", ShareText::ReplayLink},
      {"copied", ShareText::Copied},               {"linkCopied", ShareText::LinkCopied},
      {"copyByHand", ShareText::CopyByHand},       {"replayShowing", ShareText::ReplayShowing},
      {"replayEnded", ShareText::ReplayEndedNext}, {"replayTitleEnded", ShareText::ReplayEnded},
      {"championCode", ShareText::ChampionCaption},
      {"panelToggle", ShareText::PanelToggle},
      {"challenge", ShareText::Challenge},         {"challengeCopied", ShareText::ChallengeCopied},
  };
  std::string json = "{";
  for (const auto& [name, text] : named) {
    // At size 1 the text is still only the opening brace, so the first entry gets no comma before
    // it.
    if (json.size() > 1) json += ",";
    json += JsonString(name) + ":" + JsonString(ShareTextOf(language, text));
  }
  const std::pair<const char*, OddsText> odds[] = {
      {"oddsAsk", OddsText::Odds},
      {"oddsCaption", OddsText::Caption},
      {"oddsWorking", OddsText::Working},
      {"oddsSideWins", OddsText::SideWins},
      {"oddsBattles", OddsText::Battles},
  };
  // These always follow the entries above, so each can begin with a comma.
  for (const auto& [name, text] : odds) json += "," + JsonString(name) + ":" + JsonString(OddsTextOf(language, text));
  return json + "}";
}

}  // namespace

SharePanel::SharePanel(const Session& session, MessageLoop& loop) : session_(session), loop_(loop) {
  page::ShowSharePanel(PanelTexts(session.language()));
}

void SharePanel::Share(ShareWhat what) const {
  const ShareAnswer answer = session_.Share(what);
  if (answer.code) {
    page::ShowShared(*answer.code);
  } else {
    page::ShowShareNote(answer.said);
  }
}

void SharePanel::Challenge(int index) const {
  const std::vector<KeptChampion>& kept = session_.Kept().Entries();
  // The last winner's code stands unless a place in the list is given. With three champions kept,
  // -1 leaves the winner's code, 0 to 2 take a kept one, and 3 gives no code, so that nothing is
  // shown.
  std::optional<std::string> code = session_.LastWinnerCode();
  if (index >= 0) code = static_cast<size_t>(index) < kept.size() ? std::optional(kept[static_cast<size_t>(index)].code) : std::nullopt;
  if (code) page::ShowChallenge(*code, ChallengeLink(page::PageBase(), *code));
}

void SharePanel::BringBack(PageDigitDialog& dialog, int side, int index) const {
  // Must come before the cast below, which would turn -1 into a huge place in the list.
  if (index < 0) return;
  if (const std::optional<Champion> champion = session_.KeptChampion(static_cast<size_t>(index))) {
    dialog.BringChampion(side, *champion);
  }
}

// Sends the whole list anew, in the order of Entries. That order matters: the page names a
// champion by its place, which Challenge and BringBack use as an index into the same list.
void SharePanel::KeptChanged() {
  std::string entries = "[";
  for (const KeptChampion& entry : session_.Kept().Entries()) {
    if (entries.size() > 1) entries += ",";
    // The label is not stored with the entry; it is made from the fighter that the kept code
    // decodes to, in the game's present state.
    const std::string label = KeptEntryLabel(session_.game(), ReadChampionCode(entry.code).champion.fighter);
    entries += "{\"label\":" + JsonString(label) + ",\"wonAtMs\":" + std::to_string(entry.wonAtMs) + "}";
  }
  page::ShowKept(entries + "]");
}

void SharePanel::WinnerChanged() {
  // Without a winner's code nothing is sent, so the page is not told to change the winner it
  // shows.
  if (session_.LastWinnerCode()) page::ShowWinner(session_.LastWinnerSide(), *session_.LastWinnerCode());
  // Sent in either case, as the empty text is what tells the page that the last battle was no
  // challenge.
  page::ShowShareBack(session_.ChallengeFought() ? ShareTextOf(session_.language(), ShareText::ChallengeShareBack) : "");
}

void SharePanel::ReplayChanged() {
  switch (session_.Replay()) {
    case ReplayState::None:
      page::ShowReplay(page::ReplayShown::None);
      break;
    // The page has no separate state for a pause, so both are shown as playing.
    case ReplayState::Playing:
    case ReplayState::Paused:
      page::ShowReplay(page::ReplayShown::Playing);
      break;
    case ReplayState::Ended:
      page::ShowReplay(page::ReplayShown::Ended);
      break;
  }
}

void SharePanel::ShowMessage(const std::string& text, const std::string& caption) {
  loop_.ShowBox(text, caption, /*yesNo=*/false);
}

}  // namespace vald
