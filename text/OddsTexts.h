// The texts of the odds of a battle as the window and the page show them, in
// both languages. %1, %2 ... stand for what the wording fills in.
#pragma once

#include <string>

#include "Language.h"

namespace vald {

enum class OddsText {
  Odds,         // the button or menu item that asks for the odds
  Caption,      // the caption of the odds of a battle
  Working,      // said while the battles are played
  SideWins,     // "Side %1 wins %2 (95%: %3 to %4)"
  Battles,      // "%1 battles, %2 actions on average"
  NeedsDigits,  // a column is not yet ten digits
  NoBattle,     // the odds of the battle being fought, asked before any began
  Count,
};

// UTF-8.
std::string OddsTextOf(Language language, OddsText text);

}  // namespace vald
