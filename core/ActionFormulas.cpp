/*
 * Turns fighters' values and numbers already drawn into the weights, bounds, costs and amounts of
 * one action. Nothing here draws or changes a fighter, so the caller applies the results. For an
 * attack, the bounds are computed first, a roll picks the outcome from them, and the outcome
 * decides which amount formula applies.
 */
#include "ActionFormulas.h"

#include "RealArith.h"

namespace vald {

namespace {

inline constexpr int32_t kSpellDraws[5] = {8, 9, 11, 0, 6};  // Fire Bolt, Fire Blaster, Inferno, Curse, Flame Arrow

}  // namespace

// Hurt fighters lean to the second weight: at 50 of 200 HP, HealBase 20 gives 5 and HealBonus 40
// gives 30. MaxHP must not be zero.
CureWeights ComputeCureWeights(const TFighter& a) {
  const ClassRow& row = ClassTable[a.Class];
  return {Trunc(static_cast<Real>(row.HealBase * a.HP) / a.MaxHP),
          Trunc((1 - static_cast<Real>(a.HP) / a.MaxHP) * row.HealBonus)};
}

CostAndAmount CureCostAndAmount(int32_t p, const TFighter& a) {
  CostAndAmount r;
  r.cost = Trunc(static_cast<Real>(p * a.MaxMP) * 0.005_r);
  r.amount = 2 * r.cost;
  if (a.HP + r.amount > a.MaxHP) {
    r.amount = a.MaxHP - a.HP;
    // The cost follows the cut amount, rounded down: 5 missing HP cost 2 MP.
    r.cost = r.amount / 2;
  }
  // Too little MP: all that is left is spent and the full amount still heals.
  if (r.cost > a.MP) r.cost = a.MP;
  return r;
}

AttackBounds ComputeAttackBounds(const TFighter& a, const TFighter& d) {
  AttackBounds b;
  b[0] = 5;
  // High Luck makes this negative: 36 and 49 give -3, so the running sum drops to 2, below the Max
  // Hit bound of 5, and no roll misses.
  b[1] = Trunc((10 - Sqrt(a.Luck)) - Sqrt(d.Luck));
  // The square root softens the loss: a quarter of the MP still leaves half of each spell weight.
  const Real mpShare = Sqrt(static_cast<Real>(a.MP) / a.MaxMP);
  for (int k = 0; k < 5; ++k) b[2 + k] = Trunc(mpShare * ClassTable[a.Class].SpellWeights[k]);
  for (size_t j = 1; j < b.size(); ++j) b[j] += b[j - 1];
  return b;
}

int ChooseOutcome(const AttackBounds& bounds, int32_t r) {
  for (int j = 0; j < static_cast<int>(bounds.size()); ++j) {
    // The first bound above r wins, so an outcome whose bound doesn't exceed the one before it is
    // never picked.
    if (r < bounds[j]) return j;
  }
  return kOutcomeHit;
}

int32_t SpellDrawRange(int spell) { return kSpellDraws[spell]; }

CostAndAmount SpellCostAndAmount(int spell, int32_t intellect, int32_t draw) {
  switch (spell) {
    case 0: {  // Fire Bolt
      const int32_t cost = Trunc(intellect * 0.25_r) + 20;
      // Intellect 30 costs 7 + 20 = 27, and a draw of 4 then gives 44.5, cut to 44.
      return {cost, Trunc(draw + cost * 1.5_r)};
    }
    case 1: {  // Fire Blaster
      const int32_t cost = Trunc(intellect * 0.25_r) + 30;
      return {cost, Trunc(draw + cost * 1.7_r)};
    }
    case 2: {  // Inferno
      const int32_t cost = Trunc(intellect * (1_r / 3_r)) + 50;
      return {cost, draw + 2 * cost};
    }
    case kSpellCurse:
      return {intellect + 140, 0};
    default: {  // Flame Arrow
      const int32_t cost = Trunc(Sqrt(intellect)) + 10;
      return {cost, Trunc(draw + cost * 1.8_r)};
    }
  }
}

int32_t MaxHitAmount(const TFighter& a) { return 2 * (a.Might + a.Luck); }

int32_t HitAmount(int32_t draw, const TFighter& a, const TFighter& d) {
  const int32_t amount = Trunc(((draw + a.Might * 1.2_r) - d.Armor * 0.4_r) - d.Luck * 0.08_r);
  // Strong Armor and Luck can push the sum below zero; a hit still takes 1.
  return amount < 1 ? 1 : amount;
}

// 10 becomes 5, and 1 becomes 0.
int32_t CurseCut(int32_t attribute) { return Trunc((4 * attribute) * (1_r / 7_r)); }

}  // namespace vald
