// A champion as a code (CodeText.h): its whole fighter record and the ten digits
// it was born from, so that it can be kept, shared and brought back to fight.
#pragma once

#include <string>
#include <string_view>

#include "core/FighterLimits.h"
#include "frontend/CodeText.h"

namespace vald {

inline constexpr char kChampionKind = 'C';

std::string ChampionCode(const Champion& champion);

struct ReadChampion {
  CodeProblem problem = CodeProblem::None;
  Champion champion;  // when there is no problem
};
ReadChampion ReadChampionCode(std::string_view text);
// Whether text is a champion's code that reads: what a kept list takes.
bool ReadsAsChampion(std::string_view text);

// Whether text looks meant as a champion's code (its kind's letter and version
// digit first), so that a paste of it is read as one rather than as typing.
bool LooksLikeChampionCode(std::string_view text);

}  // namespace vald
