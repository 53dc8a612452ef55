// The page's panel of champions and replays: what the session has to show
// beyond the rules' display calls, and the player's asks from the panel.
#pragma once

#include "frontend/Session.h"
#include "web/MessageLoop.h"
#include "web/PageDigitDialog.h"

namespace vald {

class SharePanel final : public SessionScreen {
 public:
  // Shows the panel with its texts in the session's language.
  SharePanel(const Session& session, MessageLoop& loop);

  // Answered at once, whatever is open: the code with its link, or why there is none.
  void Share(ShareWhat what) const;
  // The kept champion at index (newest first), or the last battle's winner for -1,
  // as a challenge: its link, copied.
  void Challenge(int index) const;
  // The kept champion at index (newest first) comes in for side in the open dialog.
  void BringBack(PageDigitDialog& dialog, int side, int index) const;

  void KeptChanged() override;
  void WinnerChanged() override;
  void ReplayChanged() override;
  void ShowMessage(const std::string& text, const std::string& caption) override;

 private:
  const Session& session_;
  MessageLoop& loop_;
};

}  // namespace vald
