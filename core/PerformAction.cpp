// One action of the attacker: a cure on itself or an attack on the defender.
#include "Game.h"
#include "RealArith.h"
#include "text/MessagePatterns.h"

namespace vald {

namespace {

// Attack outcomes in the order the roll tests them; spells are outcome - 2.
enum Outcome : int { kMaxHit = 0, kMiss = 1, kFirstSpell = 2, kCurse = 5, kHit = 7 };
inline constexpr int kSpellDraw[5] = {8, 9, 11, 0, 6};  // Curse draws nothing

inline constexpr int kEffectAura = 0;
inline constexpr int kEffectMaxHit = 6;
inline constexpr int kEffectHit = 7;

}  // namespace

void Game::PerformAction() {
  TFighter& a = state_.Fighters[state_.Attacker];
  const int32_t r = generator_.Random(a.MaxHP);
  if (r >= a.HP && a.MP != 0) {
    Cure();
  } else {
    Attack();
  }
  display_->ProcessMessages();
}

void Game::Cure() {
  const int side = state_.Attacker;
  TFighter& a = state_.Fighters[side];
  const ClassRow& row = ClassTable[a.Class];
  int32_t& cost = state_.ActionCost;
  int32_t& amount = state_.ActionAmount;

  const int32_t t0 = Trunc(static_cast<Real>(row.HealBase * a.HP) / a.MaxHP);
  const int32_t t1 = Trunc((1 - static_cast<Real>(a.HP) / a.MaxHP) * row.HealBonus);
  const int32_t s = t0 + t1;
  const int32_t roll = generator_.Random(s + s / 10);
  const int result = roll < t0 ? 0 : (roll < s ? 1 : 2);

  if (result == 2) {
    display_->SetStatus(Format(kPatternCureFailed, side + 1, texts_.Ui(kTextCure), texts_.Ui(kTextMiss)));
    return;
  }

  const int32_t p = generator_.Random(50 * result + 31) + 20;
  cost = Trunc(static_cast<Real>(p * a.MaxMP) * 0.005L);
  amount = 2 * cost;
  if (a.HP + amount > a.MaxHP) {
    amount = a.MaxHP - a.HP;
    cost = amount / 2;
  }
  if (cost > a.MP) cost = a.MP;

  display_->DrawFighter(side, 0);
  display_->OverlayEffect(side, kEffectAura);
  a.MP -= cost;
  a.HP += amount;
  display_->SetStatus(Format(kPatternCure, side + 1, texts_.Ui(kTextUse), texts_.Spell(kSpellFirstAid + result),
                             texts_.Ui(kTextMP), cost, texts_.Ui(kTextHP), amount));
}

void Game::Attack() {
  const int side = state_.Attacker;
  const int target = state_.Defender;
  TFighter& a = state_.Fighters[side];
  TFighter& d = state_.Fighters[target];
  int32_t& cost = state_.ActionCost;
  int32_t& amount = state_.ActionAmount;

  int32_t bound[7];
  bound[0] = 5;
  bound[1] = Trunc((10 - Sqrt(a.Luck)) - Sqrt(d.Luck));
  const Real mpShare = Sqrt(static_cast<Real>(a.MP) / a.MaxMP);
  for (int k = 0; k < 5; ++k) bound[2 + k] = Trunc(mpShare * ClassTable[a.Class].SpellWeights[k]);

  const int32_t r = generator_.Random(101);
  for (int j = 1; j < 7; ++j) bound[j] += bound[j - 1];
  int outcome = kHit;
  for (int j = 0; j < 7; ++j) {
    if (r < bound[j]) {
      outcome = j;
      break;
    }
  }

  if (outcome == kMaxHit || outcome == kHit) {
    if (outcome == kMaxHit) {
      amount = 2 * (a.Might + a.Luck);
    } else {
      const int32_t roll = generator_.Random(5) + 1;
      amount = Trunc(((roll + a.Might * 1.2L) - d.Armor * 0.4L) - d.Luck * 0.08L);
      if (amount < 1) amount = 1;
    }
    display_->DrawFighter(side, 1);
    display_->OverlayEffect(target, outcome == kMaxHit ? kEffectMaxHit : kEffectHit);
    d.HP -= amount;
    display_->SetStatus(Format(outcome == kMaxHit ? kPatternMaxHit : kPatternHit, side + 1, texts_.Ui(outcome == kMaxHit ? kTextMaxHit : kTextHit),
                               target + 1, texts_.Ui(kTextHP), amount));
    return;
  }

  if (outcome == kMiss) {
    display_->SetStatus(Format(kPatternMiss, side + 1, texts_.Ui(kTextHit), texts_.Ui(kTextMiss)));
    return;
  }

  const int spell = outcome - kFirstSpell;
  const int32_t roll = kSpellDraw[spell] > 0 ? generator_.Random(kSpellDraw[spell]) : 0;
  switch (spell) {
    case 0:  // Fire Bolt
      cost = Trunc(a.Intellect * 0.25L) + 20;
      amount = Trunc(roll + cost * 1.5L);
      break;
    case 1:  // Fire Blaster
      cost = Trunc(a.Intellect * 0.25L) + 30;
      amount = Trunc(roll + cost * 1.7L);
      break;
    case 2:  // Inferno
      cost = Trunc(a.Intellect * (1.0L / 3.0L)) + 50;
      amount = roll + 2 * cost;
      break;
    case 3:  // Curse: weakens every attribute of the defender for good
      cost = a.Intellect + 140;
      amount = 0;
      for (int stat = kMight; stat <= kLuck; ++stat) d[stat] = Trunc((4 * d[stat]) * (1.0L / 7.0L));
      break;
    default:  // Flame Arrow
      cost = Trunc(Sqrt(a.Intellect)) + 10;
      amount = Trunc(roll + cost * 1.8L);
      break;
  }

  display_->OverlayEffect(side, kEffectAura);
  display_->OverlayEffect(target, spell + 1);
  if (cost > a.MP) cost = a.MP;
  a.MP -= cost;
  d.HP -= amount;
  display_->SetStatus(Format(kPatternSpell, side + 1, texts_.Ui(kTextUse), texts_.Spell(spell), texts_.Ui(kTextHit),
                             target + 1, texts_.Ui(kTextMP), cost, texts_.Ui(kTextHP), amount));
}

}  // namespace vald
