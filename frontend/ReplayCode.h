// A run of the game as a code (CodeText.h), to be played again exactly: the
// record's start, input, answers and readings (core/RunRecord.h).
#pragma once

#include <string>
#include <string_view>

#include "core/RunRecord.h"
#include "frontend/CodeText.h"

namespace vald {

inline constexpr char kReplayKind = 'R';

std::string ReplayCode(const RunRecord& record);

struct ReadReplay {
  CodeProblem problem = CodeProblem::None;
  RunRecord record;  // when there is no problem
};
ReadReplay ReadReplayCode(std::string_view text);

}  // namespace vald
