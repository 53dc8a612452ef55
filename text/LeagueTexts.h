// The texts of a league's entries refused, in both languages.
#pragma once

#include <string>

#include "Language.h"

namespace vald {

enum class LeagueText {
  LineRefused,   // "Line %1: %2": the line's number and why it is refused
  NotAnEntry,    // a line that is neither a champion code nor ten digits
  TooFew,        // "%1": how many entries there are
  TooMany,       // "%1": how many entries there are
  Count,
};

// UTF-8.
std::string LeagueTextOf(Language language, LeagueText text);

}  // namespace vald
