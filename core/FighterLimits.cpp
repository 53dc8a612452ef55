#include "FighterLimits.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "ActionFormulas.h"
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
// Enough Curses to cut any born attribute to 0 (each keeps four sevenths).
constexpr int kMostCurses = 12;

bool InRange(int32_t value, int32_t least, int32_t most) { return value >= least && value <= most; }

// As built: the random part of a vital stat is within its draws.
bool BornVital(int32_t value, const FighterDigits& d, const uint8_t (&formula)[4]) {
  return InRange(value - (kVitalBase + d[formula[0]] + d[formula[1]] - d[formula[2]] * d[formula[3]]), 0,
                 kVitalDraws - 1);
}

// The values an attribute can be born with: |t| + 1, with t's random part within its draws.
std::vector<int32_t> BornAttributes(const FighterDigits& d, const uint8_t (&formula)[5]) {
  const int32_t fixed = kAttributeBase + d[formula[0]] + d[formula[1]] + d[formula[2]] - d[formula[3]] - d[formula[4]];
  std::vector<int32_t> born;
  for (int32_t drawn = 0; drawn < kAttributeDraws; ++drawn) born.push_back(std::abs(fixed + drawn) + 1);
  return born;
}

int32_t Cut(int32_t attribute, int curses) {
  for (int i = 0; i < curses; ++i) attribute = CurseCut(attribute);
  return attribute;
}

// A fighter that never levelled up has its born attributes, each cut by the same
// number of Curses (one Curse cuts all five), and the class its born attributes gave.
bool BornAttributesFit(const TFighter& f, const FighterDigits& digits) {
  std::array<std::vector<int32_t>, 5> born;
  for (int row = 0; row < 5; ++row) born[row] = BornAttributes(digits, AttributeFormulas[row]);
  for (int curses = 0; curses <= kMostCurses; ++curses) {
    std::array<std::vector<int32_t>, 5> fits;
    bool all = true;
    for (int row = 0; row < 5; ++row) {
      for (const int32_t b : born[row]) {
        if (Cut(b, curses) == f[kMight + row]) fits[row].push_back(b);
      }
      all = all && !fits[row].empty();
    }
    if (!all) continue;
    for (const int32_t might : fits[0]) {
      for (const int32_t intellect : fits[1]) {
        for (const int32_t armor : fits[2]) {
          for (const int32_t speed : fits[3]) {
            if (NewFighterClass(might, intellect, armor, speed) == f.Class) return true;
          }
        }
      }
    }
  }
  return false;
}

}  // namespace

bool RulesCanProduce(const TFighter& f, const FighterDigits& digits) {
  for (const int32_t d : digits) {
    if (!InRange(d, 0, 9)) return false;
  }
  if (!InRange(f.Class, 0, kClassCount - 1) || !InRange(f.Level, 1, kMostLevels)) return false;
  if (!InRange(f.MaxHP, 1, kMaxVital) || !InRange(f.MaxMP, 0, kMaxVital)) return false;
  if (!InRange(f.HP, 1, f.MaxHP) || !InRange(f.MP, 0, f.MaxMP)) return false;
  // A Curse cuts an attribute of 1 to 0.
  for (int n = kMight; n <= kLuck; ++n) {
    if (!InRange(f[n], 0, kMaxAttribute)) return false;
  }
  if (f.Exp < 0) return false;
  // NextExp was drawn at the level before the last level-up, or at level 1 for a new fighter.
  const int32_t drawnAt = f.Level > 1 ? f.Level - 1 : 1;
  const int32_t above = f.NextExp - kNextExpBase;
  if (above < 0 || above % drawnAt != 0 || !InRange(above / drawnAt, kNextExpLeast, kNextExpLeast + kNextExpDraws - 1)) {
    return false;
  }
  if (f.Level > 1) return true;

  // A fighter that never levelled up is as it was built, apart from HP, MP, Exp and Curses.
  if (f.Exp >= f.NextExp) return false;
  if (!BornVital(f.MaxHP, digits, VitalFormulas[0]) || !BornVital(f.MaxMP, digits, VitalFormulas[1])) return false;
  return BornAttributesFit(f, digits);
}

bool NotYetBuilt(const TFighter& f) {
  TFighter rest = f;
  if (!InRange(f.HP, 0, 1) || !InRange(f.MP, 0, 1)) return false;
  rest.HP = 0;
  rest.MP = 0;
  return rest == TFighter{};
}

}  // namespace vald
