#include "frontend/ChampionCode.h"

namespace vald {
namespace {

constexpr int kVersion = 1;
constexpr int kClassBits = 4;
constexpr int kVitalBits = 10;      // up to 1023, above the cap of 1000
constexpr int kAttributeBits = 8;   // up to 255, the cap
constexpr int kDigitsBits = 34;     // ten decimal digits as one number
constexpr uint64_t kDigitsEnd = 10'000'000'000ull;

}  // namespace

std::string ChampionCode(const Champion& c) {
  const TFighter& f = c.fighter;
  BitWriter bits;
  bits.Put(static_cast<uint32_t>(f.Class), kClassBits);
  bits.PutCount(static_cast<uint32_t>(f.Level));
  for (const int32_t vital : {f.HP, f.MaxHP, f.MP, f.MaxMP}) bits.Put(static_cast<uint32_t>(vital), kVitalBits);
  for (int n = kMight; n <= kLuck; ++n) bits.Put(static_cast<uint32_t>(f[n]), kAttributeBits);
  bits.PutCount(static_cast<uint32_t>(f.Exp));
  bits.PutCount(static_cast<uint32_t>(f.NextExp));
  uint64_t digits = 0;
  for (const int32_t d : c.digits) digits = digits * 10 + static_cast<uint64_t>(d);
  bits.Put(digits, kDigitsBits);
  return WriteCode(kChampionKind, kVersion, bits);
}

ReadChampion ReadChampionCode(std::string_view text) {
  ReadCode code = ReadCodeText(text, kChampionKind, kVersion);
  if (code.problem != CodeProblem::None) return {code.problem, {}};
  BitReader bits(std::move(code.bits));
  Champion c;
  TFighter& f = c.fighter;
  bool whole = true;
  const auto take = [&](std::optional<uint64_t> value) {
    whole = whole && value && *value <= 0x7FFFFFFFu;
    return whole ? static_cast<int32_t>(*value) : 0;
  };
  f.Class = take(bits.Get(kClassBits));
  f.Level = take(bits.GetCount());
  for (int32_t* vital : {&f.HP, &f.MaxHP, &f.MP, &f.MaxMP}) *vital = take(bits.Get(kVitalBits));
  for (int n = kMight; n <= kLuck; ++n) f[n] = take(bits.Get(kAttributeBits));
  f.Exp = take(bits.GetCount());
  f.NextExp = take(bits.GetCount());
  const std::optional<uint64_t> digits = bits.Get(kDigitsBits);
  if (!whole || !digits || *digits >= kDigitsEnd || !bits.AtEnd()) return {CodeProblem::Damaged, {}};
  uint64_t rest = *digits;
  for (int row = 9; row >= 0; --row) {
    c.digits[row] = static_cast<int32_t>(rest % 10);
    rest /= 10;
  }
  if (!RulesCanProduce(f, c.digits)) return {CodeProblem::Impossible, {}};
  return {CodeProblem::None, c};
}

bool ReadsAsChampion(std::string_view text) { return ReadChampionCode(text).problem == CodeProblem::None; }

bool LooksLikeChampionCode(std::string_view text) {
  size_t at = text.find_first_not_of(" \t\r\n");
  if (at == std::string_view::npos || text.size() - at < 2) return false;
  const char kind = text[at];
  return (kind == kChampionKind || kind == kChampionKind - 'A' + 'a') && text[at + 1] >= '0' && text[at + 1] <= '9';
}

}  // namespace vald
