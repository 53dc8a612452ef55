// How a kept champion is named in the lists that bring one back: "Level %1 %2,
// won %3" with its level and class filled in. Each front end writes the time in
// place of "%3" as its platform writes times.
#pragma once

#include <string>

#include "core/Game.h"

namespace vald {

std::string KeptEntryLabel(const Game& game, const TFighter& champion);

}  // namespace vald
