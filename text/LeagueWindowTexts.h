// The texts of the league window, in both languages.
#pragma once

#include <string>

#include "Language.h"

namespace vald {

enum class LeagueWindowText {
  League,         // the menu item that opens the window, and its caption
  Entries,        // over the box of entries
  AddKept,        // the button that adds the kept champions
  NoneKept,       // said when there is no kept champion to add
  Meetings,       // the meetings of each pair
  Seed,           // the league's seed
  SeedRefused,    // a seed that is not a whole number
  Run,            // plays the league
  Running,        // "%1 of %2 battles"
  CopyCode,       // puts the league's code on the clipboard
  Copied,         // said once the code is on the clipboard
  NothingToCopy,  // no league has been run yet
  Rank,           // the standings' columns
  Name,
  Wins,
  Losses,
  Share,
  Rating,
  HeadToHead,  // over the head-to-head table
  Watch,       // how to watch a battle
  Count,
};

// UTF-8.
std::string LeagueWindowTextOf(Language language, LeagueWindowText text);

}  // namespace vald
