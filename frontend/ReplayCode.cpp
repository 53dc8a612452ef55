#include "frontend/ReplayCode.h"

#include "core/FighterLimits.h"
#include "core/Random.h"
#include "frontend/CodeFields.h"

namespace vald {
namespace {

// Version 2 added the digits a fighter was born from where they are not its
// column's, the Random button's draws before each answer, and a record that ends
// inside a question. Version 1 codes still read: they hold none of these.
constexpr int kOldestVersion = 1;
constexpr int kVersion = 2;
constexpr int kSideBits = 2;       // 0, 1 or nobody
constexpr int kReadingBits = 27;   // a time of day in ms
constexpr uint32_t kMostKey = 255;

bool Empty(const TFighter& f) { return f == TFighter{}; }

template <typename Io>
void FighterFields(Io& io, TFighter& f) {
  for (int i = 0; i < kStatCount; ++i) io.Signed(f[i]);
}

// The digits a fighter was born from: from version 2 on, as a column of their own
// where they are not the column they stand beside.
template <typename Io>
void BornFromFields(Io& io, int version, FighterDigits& born, const FighterDigits& column) {
  bool same = born == column;
  if (version >= 2) io.Flag(same);
  if (version < 2 || same) {
    born = column;
  } else {
    io.Column(born);
  }
}

// The run's fields, in the order the code holds them. Where the writer and the
// reader differ (steps from the value before), the writer's value is kept as it is.
template <typename Io>
void RunFields(Io& io, int version, RunRecord& record) {
  BattleState& s = record.start.state;
  io.Count(record.start.generatorState);
  io.Fixed(s.Attacker, kSideBits, 3);
  io.Fixed(s.Defender, kSideBits, 3);
  io.Signed(s.ActionCost);
  io.Signed(s.ActionAmount);
  // A new game's digits are all 0: one bit says so.
  bool zeros = s.Digits == DigitTable{};
  io.Flag(zeros);
  if (!zeros) {
    for (auto& column : s.Digits) io.Column(column);
  }
  for (int side = 0; side < 2; ++side) {
    bool built = !Empty(s.Fighters[side]);
    io.Flag(built);
    if (!built) continue;
    FighterFields(io, s.Fighters[side]);
    BornFromFields(io, version, s.BornFrom[side], s.Digits[side]);
  }

  uint32_t moment = 0;
  io.List(record.inputs, [&](RunInput& input) {
    uint32_t step = input.moment - moment;
    io.Count(step);
    input.moment = moment += step;
    io.Flag(input.inQuestion);
    bool key = input.kind == RunInputKind::Key;
    io.Flag(key);
    input.kind = key ? RunInputKind::Key : RunInputKind::Start;
    if (!key) return;
    io.Count(input.key, kMostKey);
    io.Flag(input.ctrl);
    io.Flag(input.alt);
  });

  // Each answer's columns as they differ from the digits the dialog was asked with.
  DigitTable asked = s.Digits;
  io.List(record.answers, [&](RecordedAnswer& recorded) {
    DigitAnswer& answer = recorded.answer;
    for (int side = 0; side < 2; ++side) {
      bool changed = answer.digits[side] != asked[side];
      io.Flag(changed);
      if (changed) {
        io.Column(answer.digits[side]);
      } else {
        answer.digits[side] = asked[side];
      }
      io.Maybe(answer.champions[side], [&](Champion& champion) {
        FighterFields(io, champion.fighter);
        BornFromFields(io, version, champion.digits, answer.digits[side]);
      });
    }
    if (version >= 2) io.Count(recorded.rolls);
    asked = answer.digits;
  });

  // Readings as steps from the one before: a run's readings lie close together.
  uint32_t previous = 0;
  bool first = true;
  io.List(record.readings, [&](uint32_t& reading) {
    if (first) {
      io.Fixed(reading, kReadingBits, kMsPerDay);
    } else {
      int32_t step = static_cast<int32_t>(reading - previous);
      io.Signed(step);
      reading = previous + static_cast<uint32_t>(step);
      if (reading >= kMsPerDay) io.Refuse();
    }
    previous = reading;
    first = false;
  });
  io.Count(record.end);
  if (version >= 2) io.Flag(record.endsInside);
}

// Whether the rules could have reached the record's fighters: a side not yet
// built at the start, or a fighter born from its digits and changed only by them.
bool Possible(const RunRecord& record) {
  const BattleState& s = record.start.state;
  for (int side = 0; side < 2; ++side) {
    const TFighter& f = s.Fighters[side];
    if (!Empty(f) && !NotYetBuilt(f) && !RulesCanProduce(f, s.BornFrom[side])) return false;
  }
  for (const RecordedAnswer& recorded : record.answers) {
    for (const auto& champion : recorded.answer.champions) {
      if (champion && !RulesCanProduce(champion->fighter, champion->digits)) return false;
    }
  }
  return true;
}

}  // namespace

std::string ReplayCode(const RunRecord& record) {
  FieldWriter out;
  RunRecord fields = record;
  RunFields(out, kVersion, fields);
  return WriteCode(kReplayKind, kVersion, out.Bits());
}

ReadReplay ReadReplayCode(std::string_view text) {
  ReadCode code = ReadCodeText(text, kReplayKind, kOldestVersion, kVersion);
  if (code.problem != CodeProblem::None) return {code.problem, {}};
  FieldReader in(std::move(code.bits));
  RunRecord record;
  RunFields(in, code.version, record);
  if (!in.Whole()) return {CodeProblem::Damaged, {}};
  if (!Possible(record)) return {CodeProblem::Impossible, {}};
  return {CodeProblem::None, std::move(record)};
}

}  // namespace vald
