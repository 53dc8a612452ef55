// What the player's ask for odds is of: the digit dialog's columns as they
// stand while it is open, otherwise the battle being fought, its two fighters
// as they stand (OddsAsked.h, as the windows ask). The battles are played away
// from the page's thread.
#pragma once

#include "frontend/Session.h"
#include "web/PageDigitDialog.h"

namespace vald {

class PageOdds {
 public:
  explicit PageOdds(const Session& session) : session_(session) {}

  void AskOf(PageDigitDialog& dialog) const;

 private:
  const Session& session_;
};

}  // namespace vald
