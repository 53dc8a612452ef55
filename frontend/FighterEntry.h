// One side as a command line or a typed list names it: ten digits 0 to 9, from
// which the rules build a fighter, or a champion's code, which brings that
// champion in as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ValdType.h"
#include "frontend/CodeText.h"

namespace vald {

struct FighterEntry {
  // The digits the side is built from; a champion's own digits.
  FighterDigits digits{};
  std::optional<Champion> champion;

  bool operator==(const FighterEntry&) const = default;
};

struct ReadEntry {
  std::optional<FighterEntry> entry;
  // The text looked like a champion's code (its kind's letter and version digit
  // first): problem says why it did not read. Otherwise, without an entry, it
  // was neither ten digits nor a code.
  bool asCode = false;
  CodeProblem problem = CodeProblem::None;
};
ReadEntry ReadFighterEntry(std::string_view text);

// The side's text as the game writes it: a champion's code, or its ten digits.
std::string WrittenForm(const FighterEntry& fighter);

}  // namespace vald
