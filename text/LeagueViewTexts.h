// The texts of a front end's league view, in both languages.
#pragma once

#include <string>

#include "Language.h"

namespace vald {

enum class LeagueViewText {
  Open,         // the button that opens the view
  Title,
  Entries,      // the caption of the entries' box
  AddKept,      // the button that adds the kept champions
  NoneKept,
  Meetings,
  Seed,
  Run,
  Close,
  Rank,
  Name,
  Wins,
  Losses,
  Share,
  Rating,
  HeadToHead,
  WatchHint,
  Link,
  BadNumbers,   // meetings or seed that are no number in range
  Count,
};

// UTF-8.
std::string LeagueViewTextOf(Language language, LeagueViewText text);

}  // namespace vald
