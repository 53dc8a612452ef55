// A league as a code (CodeText.h), for a link that plays the same league again:
// its seed, the meetings of each pair, and each entry's name and fighter (a
// champion's whole record, or ten digits). The same code gives the same league.
//
// The fields, in order: the seed as two 32-bit halves, high first; the meetings
// (1 to 1000) as a count; the entries (2 to 64) as a list, each its name's UTF-8
// bytes as a list of 8-bit fields, a flag for a champion, then the champion's
// fields (those of its own code) or the ten digits as one number.
#pragma once

#include <string>
#include <string_view>

#include "frontend/CodeText.h"
#include "frontend/League.h"

namespace vald {

// T for tournament: L reads as the digit 1 in the codes' alphabet.
inline constexpr char kLeagueKind = 'T';

std::string LeagueCode(const LeagueQuestion& question);

struct ReadLeagueLink {
  CodeProblem problem = CodeProblem::None;
  // When there is no problem. Each entry's text is its written form: the digits,
  // or the champion's code as ChampionCode writes it.
  LeagueQuestion question;
};
ReadLeagueLink ReadLeagueCode(std::string_view text);

}  // namespace vald
