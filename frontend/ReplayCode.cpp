#include "frontend/ReplayCode.h"

#include "core/FighterLimits.h"
#include "core/Random.h"

namespace vald {
namespace {

constexpr int kVersion = 1;
constexpr int kSideBits = 2;       // 0, 1 or nobody
constexpr int kDigitsBits = 34;    // ten decimal digits as one number
constexpr int kReadingBits = 27;   // a time of day in ms
constexpr uint64_t kDigitsEnd = 10'000'000'000ull;
constexpr uint32_t kMostKey = 255;

void PutColumn(BitWriter& bits, const std::array<int32_t, 10>& column) {
  uint64_t number = 0;
  for (const int32_t d : column) number = number * 10 + static_cast<uint64_t>(d);
  bits.Put(number, kDigitsBits);
}

void PutFighter(BitWriter& bits, const TFighter& f) {
  for (int i = 0; i < kStatCount; ++i) bits.PutSigned(f[i]);
}

// Reads the code's fields in order; once one is missing or out of range, every
// later read gives zero and the code counts as damaged.
class Fields {
 public:
  explicit Fields(std::vector<bool> bits) : bits_(std::move(bits)) {}

  // No field so far was missing or out of range.
  bool Ok() const { return whole_; }
  // And nothing is left over.
  bool Whole() const { return whole_ && bits_.AtEnd(); }
  void Refuse() { whole_ = false; }

  uint64_t Get(int count, uint64_t end) { return Checked(bits_.Get(count), end); }
  uint32_t Count() {
    const auto value = bits_.GetCount();
    return static_cast<uint32_t>(Checked(value ? std::optional<uint64_t>(*value) : std::nullopt, 1ull << 32));
  }
  int32_t Signed() {
    const auto value = bits_.GetSigned();
    if (!value) whole_ = false;
    return whole_ ? *value : 0;
  }
  bool Flag() { return Get(1, 2) != 0; }
  std::array<int32_t, 10> Column() {
    uint64_t rest = Get(kDigitsBits, kDigitsEnd);
    std::array<int32_t, 10> column{};
    for (int row = 9; row >= 0; --row) {
      column[row] = static_cast<int32_t>(rest % 10);
      rest /= 10;
    }
    return column;
  }
  TFighter Fighter() {
    TFighter f;
    for (int i = 0; i < kStatCount; ++i) f[i] = Signed();
    return f;
  }

 private:
  uint64_t Checked(std::optional<uint64_t> value, uint64_t end) {
    if (!value || *value >= end) whole_ = false;
    return whole_ ? *value : 0;
  }

  BitReader bits_;
  bool whole_ = true;
};

bool Empty(const TFighter& f) { return f == TFighter{}; }

}  // namespace

std::string ReplayCode(const RunRecord& record) {
  BitWriter bits;
  const BattleState& s = record.start.state;
  bits.PutCount(record.start.generatorState);
  bits.Put(s.Attacker, kSideBits);
  bits.Put(s.Defender, kSideBits);
  bits.PutSigned(s.ActionCost);
  bits.PutSigned(s.ActionAmount);
  // A new game's digits are all 0: one bit says so.
  const bool zeros = s.Digits == DigitTable{};
  bits.Put(zeros ? 1 : 0, 1);
  if (!zeros) {
    for (const auto& column : s.Digits) PutColumn(bits, column);
  }
  for (const TFighter& f : s.Fighters) {
    bits.Put(Empty(f) ? 0 : 1, 1);
    if (!Empty(f)) PutFighter(bits, f);
  }

  bits.PutCount(static_cast<uint32_t>(record.inputs.size()));
  uint32_t moment = 0;
  for (const RunInput& input : record.inputs) {
    bits.PutCount(input.moment - moment);
    moment = input.moment;
    bits.Put(input.inQuestion ? 1 : 0, 1);
    bits.Put(input.kind == RunInputKind::Key ? 1 : 0, 1);
    if (input.kind != RunInputKind::Key) continue;
    bits.PutCount(static_cast<uint32_t>(input.key));
    bits.Put(input.ctrl ? 1 : 0, 1);
    bits.Put(input.alt ? 1 : 0, 1);
  }

  // Each answer's columns as they differ from the digits the dialog was asked with.
  bits.PutCount(static_cast<uint32_t>(record.answers.size()));
  DigitTable asked = s.Digits;
  for (const DigitAnswer& answer : record.answers) {
    for (int side = 0; side < 2; ++side) {
      const bool changed = answer.digits[side] != asked[side];
      bits.Put(changed ? 1 : 0, 1);
      if (changed) PutColumn(bits, answer.digits[side]);
      bits.Put(answer.champions[side] ? 1 : 0, 1);
      if (answer.champions[side]) PutFighter(bits, *answer.champions[side]);
    }
    asked = answer.digits;
  }

  // Readings as steps from the one before: a run's readings lie close together.
  bits.PutCount(static_cast<uint32_t>(record.readings.size()));
  for (size_t i = 0; i < record.readings.size(); ++i) {
    if (i == 0) {
      bits.Put(record.readings[0], kReadingBits);
    } else {
      bits.PutSigned(static_cast<int32_t>(record.readings[i] - record.readings[i - 1]));
    }
  }
  bits.PutCount(record.end);
  return WriteCode(kReplayKind, kVersion, bits);
}

ReadReplay ReadReplayCode(std::string_view text) {
  ReadCode code = ReadCodeText(text, kReplayKind, kVersion);
  if (code.problem != CodeProblem::None) return {code.problem, {}};
  Fields in(std::move(code.bits));
  RunRecord record;
  bool possible = true;
  BattleState& s = record.start.state;
  record.start.generatorState = in.Count();
  s.Attacker = static_cast<uint8_t>(in.Get(kSideBits, 3));
  s.Defender = static_cast<uint8_t>(in.Get(kSideBits, 3));
  s.ActionCost = in.Signed();
  s.ActionAmount = in.Signed();
  if (!in.Flag()) {
    for (auto& column : s.Digits) column = in.Column();
  }
  for (int side = 0; side < 2; ++side) {
    if (!in.Flag()) continue;
    s.Fighters[side] = in.Fighter();
    possible = possible && RulesCanProduce(s.Fighters[side], s.Digits[side]);
  }

  const uint32_t inputs = in.Count();
  uint32_t moment = 0;
  for (uint32_t i = 0; i < inputs && in.Ok(); ++i) {
    RunInput input;
    moment += in.Count();
    input.moment = moment;
    input.inQuestion = in.Flag();
    input.kind = in.Flag() ? RunInputKind::Key : RunInputKind::Start;
    if (input.kind == RunInputKind::Key) {
      const uint32_t key = in.Count();
      if (key > kMostKey) in.Refuse();
      input.key = static_cast<int32_t>(key);
      input.ctrl = in.Flag();
      input.alt = in.Flag();
    }
    record.inputs.push_back(input);
  }

  const uint32_t answers = in.Count();
  DigitTable asked = s.Digits;
  for (uint32_t i = 0; i < answers && in.Ok(); ++i) {
    DigitAnswer answer{asked, {}};
    for (int side = 0; side < 2; ++side) {
      if (in.Flag()) answer.digits[side] = in.Column();
      if (!in.Flag()) continue;
      answer.champions[side] = in.Fighter();
      possible = possible && RulesCanProduce(*answer.champions[side], answer.digits[side]);
    }
    asked = answer.digits;
    record.answers.push_back(answer);
  }

  const uint32_t readings = in.Count();
  for (uint32_t i = 0; i < readings && in.Ok(); ++i) {
    const uint32_t reading =
        i == 0 ? static_cast<uint32_t>(in.Get(kReadingBits, kMsPerDay))
               : record.readings.back() + static_cast<uint32_t>(in.Signed());
    if (reading >= kMsPerDay) in.Refuse();
    record.readings.push_back(reading);
  }
  record.end = in.Count();
  if (!in.Whole()) return {CodeProblem::Damaged, {}};
  if (!possible) return {CodeProblem::Impossible, {}};
  return {CodeProblem::None, std::move(record)};
}

}  // namespace vald
