// The texts of keeping and sharing champions and replays, in both languages.
#pragma once

#include <string>

#include "Language.h"

namespace vald {

enum class ShareText {
  ChampionCaption,        // the caption of a champion code's boxes
  ChampionDamaged,        // a champion code mistyped, cut short or changed
  ChampionOtherVersion,   // a champion code of another version
  ChampionImpossible,     // a champion code holding a fighter the rules never produce
  ReplayCaption,
  ReplayDamaged,
  ReplayOtherVersion,
  ReplayImpossible,
  KeptCaption,
  KeptSetAside,           // followed by the name the damaged file was given
  CopyChampion,           // the menu item that copies a fighter's code
  PasteChampion,          // the menu item that brings in a champion from the clipboard
  BringBack,              // the menu that lists the kept champions
  NoneKept,
  ShareBattle,            // the menu item that copies the last battle's replay code
  ShareRun,               // the menu item that copies the whole run's replay code
  PlayReplay,             // the menu item that plays a replay code from the clipboard
  Copied,                 // said once a code is on the clipboard
  KeptEntry,              // "Level %1 %2, won %3": level, class and when
  ReplayShowing,          // the Start button's neighbour while a replay plays
  ReplayEnded,
  NothingToShare,
  KeepWinners,            // the switch that keeps each battle's winner, or keeps nothing
  ReplayLink,             // the caption of a replay's link
  LinkCopied,             // said once a replay's link is on the clipboard
  CopyByHand,             // said when the clipboard cannot be written
  PanelToggle,            // the button that unfolds the panel where the game fills the screen
  KeepingOff,             // said in the kept list when keeping is off
  NotDigitsOrCode,        // a pasted text that is neither a digit, a row of digits nor a code
  ReplayEndedNext,        // said as a replay ends: what Start does now
  Challenge,              // the menu item or button that makes a champion a challenge
  ChallengeCopied,        // said once a challenge's link is on the clipboard
  ChallengeRefused,       // the caption of a challenge whose code does not read
  ChallengeShareBack,     // said as a challenge's battle ends: how to send it back
  Count,
};

// UTF-8.
std::string ShareTextOf(Language language, ShareText text);

}  // namespace vald
