// What a run of the game depends on, so that it can be played again exactly: the
// state it began from, the player's input with the moment each fell, the digit
// dialog's answers and the clock's readings, in the order the rules took them.
#pragma once

#include <cstdint>
#include <vector>

#include "Display.h"
#include "ValdType.h"

namespace vald {

struct RunSnapshot {
  BattleState state;
  uint32_t generatorState = 0;

  bool operator==(const RunSnapshot&) const = default;
};

enum class RunInputKind : uint8_t { Start, Key };

// A moment is the number of questions (ProcessMessages, the digit dialog, a
// message box) the rules had asked since the record began: input falls either
// inside the latest of them or between the rules' calls.
struct RunInput {
  uint32_t moment = 0;
  bool inQuestion = false;
  RunInputKind kind = RunInputKind::Start;
  int32_t key = 0;  // a restore key's virtual-key code, with its modifiers
  bool ctrl = false;
  bool alt = false;

  bool operator==(const RunInput&) const = default;
};

// A digit dialog's answer, with the digits its Random button rolled from the
// rules' generator before it was given.
struct RecordedAnswer {
  DigitAnswer answer;
  uint32_t rolls = 0;

  bool operator==(const RecordedAnswer&) const = default;
};

struct RunRecord {
  RunSnapshot start;
  std::vector<RunInput> inputs;
  std::vector<RecordedAnswer> answers;
  std::vector<uint32_t> readings;
  // The record ends when this many questions have been asked: between the rules'
  // calls, or as the next question begins (a battle's end, before the digit
  // dialog); or, with endsInside, inside the last of them, once the input that
  // fell in it has been played.
  uint32_t end = 0;
  bool endsInside = false;

  bool operator==(const RunRecord&) const = default;
};

}  // namespace vald
