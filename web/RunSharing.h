// Shares the run as a replay code: the last battle or the whole run. Asked at
// any moment, it answers between the rules' calls, where the record is whole.
#pragma once

#include "core/Game.h"

namespace vald {

class RunSharing {
 public:
  enum class What { Nothing, LastBattle, WholeRun };

  explicit RunSharing(const Game& game) : game_(game) {}

  void Ask(What what) { asked_ = what; }
  // Between the rules' calls: hands the page the code asked for, if any.
  void Answer();

 private:
  const Game& game_;
  What asked_ = What::Nothing;
};

}  // namespace vald
