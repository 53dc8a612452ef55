// The formulas of one action, apart from the draws that feed them.
#pragma once

#include <array>
#include <cstdint>

#include "ValdType.h"

namespace vald {

// Attack outcomes in the order the roll tests them; outcomes 2 to 6 are attack spells 0 to 4.
enum AttackOutcome : int { kOutcomeMaxHit = 0, kOutcomeMiss = 1, kOutcomeFirstSpell = 2, kOutcomeHit = 7 };
inline constexpr int kSpellCurse = 3;

struct CostAndAmount {
  int32_t cost;
  int32_t amount;
};

// First Aid and Power Cure weights of the cure roll: T0 and T1.
struct CureWeights {
  int32_t firstAid;
  int32_t powerCure;
};
CureWeights ComputeCureWeights(const TFighter& a);

// A cure with the rolled p (20 to 100): cut to the missing HP, then the cost to the MP left.
CostAndAmount CureCostAndAmount(int32_t p, const TFighter& a);

// The seven attack bounds, already accumulated: Max Hit, Miss, then the five spells.
using AttackBounds = std::array<int32_t, 7>;
AttackBounds ComputeAttackBounds(const TFighter& a, const TFighter& d);
int ChooseOutcome(const AttackBounds& bounds, int32_t r);

// The draw an attack spell takes (0 for none), and its cost and amount before the MP cut.
int32_t SpellDrawRange(int spell);
CostAndAmount SpellCostAndAmount(int spell, int32_t intellect, int32_t draw);

int32_t MaxHitAmount(const TFighter& a);
// draw is 1 to 5.
int32_t HitAmount(int32_t draw, const TFighter& a, const TFighter& d);
// A Curse cuts each attribute to four sevenths.
int32_t CurseCut(int32_t attribute);

}  // namespace vald
