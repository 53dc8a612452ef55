#include "FighterLimits.h"

#include <cstdlib>

#include "NewFighterClass.h"

namespace vald {
namespace {

constexpr int32_t kVitalDraws = 121;      // HP and MP: Random(121)
constexpr int32_t kVitalBase = 100;
constexpr int32_t kAttributeDraws = 16;   // attributes: Random(16)
constexpr int32_t kAttributeBase = 5;
constexpr int32_t kNextExpDraws = 31;     // NextExp: (Random(31) + 10) * level + 50
constexpr int32_t kNextExpLeast = 10;
constexpr int32_t kNextExpBase = 50;
// Beyond this a record is not one a player grew.
constexpr int32_t kMostLevels = 1'000'000;

bool InRange(int32_t value, int32_t least, int32_t most) { return value >= least && value <= most; }

// As built: the random part of a vital stat is within its draws.
bool BornVital(int32_t value, const FighterDigits& d, const uint8_t (&formula)[4]) {
  return InRange(value - (kVitalBase + d[formula[0]] + d[formula[1]] - d[formula[2]] * d[formula[3]]), 0,
                 kVitalDraws - 1);
}

// As built: value is |t| + 1, with t's random part within its draws.
bool BornAttribute(int32_t value, const FighterDigits& d, const uint8_t (&formula)[5]) {
  const int32_t fixed = kAttributeBase + d[formula[0]] + d[formula[1]] + d[formula[2]] - d[formula[3]] - d[formula[4]];
  const auto drawn = [&](int32_t t) { return InRange(t - fixed, 0, kAttributeDraws - 1); };
  return value >= 1 && (drawn(value - 1) || drawn(1 - value));
}

}  // namespace

bool RulesCanProduce(const TFighter& f, const FighterDigits& digits) {
  for (const int32_t d : digits) {
    if (!InRange(d, 0, 9)) return false;
  }
  if (!InRange(f.Class, 0, kClassCount - 1) || !InRange(f.Level, 1, kMostLevels)) return false;
  if (!InRange(f.MaxHP, 1, kMaxVital) || !InRange(f.MaxMP, 0, kMaxVital)) return false;
  if (!InRange(f.HP, 1, f.MaxHP) || !InRange(f.MP, 0, f.MaxMP)) return false;
  for (int n = kMight; n <= kLuck; ++n) {
    if (!InRange(f[n], 1, kMaxAttribute)) return false;
  }
  if (f.Exp < 0) return false;
  // NextExp was drawn at the level before the last level-up, or at level 1 for a new fighter.
  const int32_t drawnAt = f.Level > 1 ? f.Level - 1 : 1;
  const int32_t above = f.NextExp - kNextExpBase;
  if (above < 0 || above % drawnAt != 0 || !InRange(above / drawnAt, kNextExpLeast, kNextExpLeast + kNextExpDraws - 1)) {
    return false;
  }
  if (f.Level > 1) return true;

  // A fighter that never levelled up is as it was built, apart from HP, MP and Exp.
  if (f.Exp >= f.NextExp) return false;
  if (!BornVital(f.MaxHP, digits, VitalFormulas[0]) || !BornVital(f.MaxMP, digits, VitalFormulas[1])) return false;
  for (int row = 0; row < 5; ++row) {
    if (!BornAttribute(f[kMight + row], digits, AttributeFormulas[row])) return false;
  }
  return f.Class == NewFighterClass(f.Might, f.Intellect, f.Armor, f.Speed);
}

}  // namespace vald
