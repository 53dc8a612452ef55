// The one message with which a code that does not read is refused, in the
// game's language: every front end says the same.
#pragma once

#include <string>

#include "frontend/CodeText.h"
#include "text/Language.h"

namespace vald {

std::string ChampionRefusal(Language language, CodeProblem problem);
std::string ReplayRefusal(Language language, CodeProblem problem);

}  // namespace vald
