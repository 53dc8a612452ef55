// Plays the odds of one question at a time on a thread of its own.
#pragma once

#include "frontend/Odds.h"
#include "ui/windows/WorkerRunner.h"

namespace vald {

using OddsRunner = WorkerRunner<OddsQuestion, OddsTally, PlayOdds>;

}  // namespace vald
