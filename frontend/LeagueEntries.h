// A league's entries as a player types or pastes them, one a line:
//
//   [name:] CODE-or-DIGITS
//
// a champion's code or ten digits 0 to 9, after an optional name and a colon
// (the last colon on the line: a name may hold colons, a code or digits never
// do). Blank lines and lines whose first character other than a space is '#'
// are passed over, and so is a byte order mark before the first line. A league
// holds 2 to 64 entries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/FighterEntry.h"
#include "text/Language.h"

namespace vald {

inline constexpr size_t kFewestLeagueEntries = 2;
inline constexpr size_t kMostLeagueEntries = 64;

struct LeagueEntry {
  std::string name;  // UTF-8, as given; empty for none
  std::string text;  // the code or the digits, as given
  FighterEntry fighter;

  bool operator==(const LeagueEntry&) const = default;
};

// How an entry is shown: its name, or else its code or digits.
const std::string& ShownName(const LeagueEntry& entry);

// The line of an entry, as the reader takes it back.
std::string LeagueEntryLine(const LeagueEntry& entry);

struct ReadLeague {
  // Every entry, or none when the text is refused.
  std::vector<LeagueEntry> entries;
  // Why, in the player's language; empty when the text reads.
  std::string refusal;
  // The refused line, from 1; 0 when the number of entries is refused.
  size_t line = 0;
};
// Refuses the first line that names no fighter, then a number of entries out of range.
ReadLeague ReadLeagueEntries(std::string_view text, Language language);

}  // namespace vald
