// The champions the page keeps: each battle's winner, in the browser's storage,
// as the kept champions' text (frontend/KeptChampions.h), and brought back from
// there into the digit dialog for a side.
#pragma once

#include "core/Game.h"
#include "frontend/ChampionCode.h"
#include "frontend/KeptChampions.h"
#include "web/MessageLoop.h"
#include "web/PageDigitDialog.h"

namespace vald {

class ChampionKeeper {
 public:
  ChampionKeeper(const Game& game, MessageLoop& loop) : game_(game), loop_(loop) {}

  // Reads the stored list and shows it. A text that does not read is set aside
  // with a message, unless keeping is off: then it is set aside once a winner is
  // next kept.
  void Load();
  // A battle has ended: its winner's code can be copied, and it is kept unless
  // keeping is off.
  void Won(int side, const Champion& winner);
  // The kept champion at index (newest first) comes in for side in the open
  // dialog, unless its column is greyed.
  void BringBack(PageDigitDialog& dialog, int side, int index) const;

 private:
  void SetAside();
  void Show() const;

  const Game& game_;
  MessageLoop& loop_;
  KeptChampions kept_;
  bool unread_ = false;  // the stored text did not read and is not yet set aside
};

}  // namespace vald
