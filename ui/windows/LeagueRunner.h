// Plays one league at a time on a thread of its own, away from the windows.
#pragma once

#include "frontend/League.h"
#include "ui/windows/WorkerRunner.h"

namespace vald {

using LeagueRunner = WorkerRunner<LeagueQuestion, LeagueResult, PlayLeague>;

}  // namespace vald
