// One action of the attacker: a cure on itself or an attack on the defender.
#include "ActionFormulas.h"
#include "Game.h"
#include "text/MessagePatterns.h"

namespace vald {

namespace {

inline constexpr int kEffectAura = 0;
inline constexpr int kEffectMaxHit = 6;
inline constexpr int kEffectHit = 7;

}  // namespace

void Game::PerformAction() {
  const TFighter& a = state_.Fighters[state_.Attacker];
  // The lower the HP, the likelier a cure; never at full HP or without MP.
  const int32_t r = generator_.Random(a.MaxHP);
  // With MaxHP 200 and HP 50, r runs from 0 to 199 and 150 of the 200 draws reach 50, so three
  // actions in four are cures while MP lasts.
  if (r >= a.HP && a.MP != 0) {
    Cure();
  } else {
    Attack();
  }
  ui().ProcessMessages();
}

void Game::Cure() {
  const int side = state_.Attacker;
  TFighter& a = state_.Fighters[side];

  const CureWeights w = ComputeCureWeights(a);
  const int32_t s = w.firstAid + w.powerCure;
  // The range runs a tenth past s, and that excess is the chance of failure: with s = 50 it is 55,
  // so rolls 50 to 54 miss. For s from 1 to 9 the tenth is 0 and the cure cannot fail; for s = 0
  // the roll is 0 and it does.
  const int32_t roll = generator_.Random(s + s / 10);
  if (roll >= s) {
    ui().SetStatus(Format(kPatternCureFailed, side + 1, texts_.Ui(kTextCure), texts_.Ui(kTextMiss)));
    return;
  }
  const int result = roll < w.firstAid ? 0 : 1;

  // p is 20 to 50 for the first cure and 20 to 100 for the second.
  const int32_t p = generator_.Random(50 * result + 31) + 20;
  const CostAndAmount c = CureCostAndAmount(p, a);
  state_.ActionCost = c.cost;
  state_.ActionAmount = c.amount;

  ui().DrawFighter(side, 0, a.Class);
  ui().OverlayEffect(side, kEffectAura);
  a.MP -= c.cost;
  a.HP += c.amount;
  ui().SetStatus(Format(kPatternCure, side + 1, texts_.Ui(kTextUse), texts_.Spell(kSpellFirstAid + result),
                        texts_.Ui(kTextMP), c.cost, texts_.Ui(kTextHP), c.amount));
}

void Game::Attack() {
  const int side = state_.Attacker;
  const int target = state_.Defender;
  TFighter& a = state_.Fighters[side];
  TFighter& d = state_.Fighters[target];

  const int outcome = ChooseOutcome(ComputeAttackBounds(a, d), generator_.Random(101));

  if (outcome == kOutcomeMiss) {
    ui().SetStatus(Format(kPatternMiss, side + 1, texts_.Ui(kTextHit), texts_.Ui(kTextMiss)));
    return;
  }

  if (outcome == kOutcomeMaxHit || outcome == kOutcomeHit) {
    const bool max = outcome == kOutcomeMaxHit;
    // A plain hit draws a factor of 1 to 5; a maximum hit draws nothing, so the two leave the
    // generator in different states.
    state_.ActionAmount = max ? MaxHitAmount(a) : HitAmount(generator_.Random(5) + 1, a, d);
    ui().DrawFighter(side, 1, a.Class);
    ui().OverlayEffect(target, max ? kEffectMaxHit : kEffectHit);
    d.HP -= state_.ActionAmount;
    ui().SetStatus(Format(max ? kPatternMaxHit : kPatternHit, side + 1, texts_.Ui(max ? kTextMaxHit : kTextHit),
                          target + 1, texts_.Ui(kTextHP), state_.ActionAmount));
    return;
  }

  const int spell = outcome - kOutcomeFirstSpell;
  const int32_t range = SpellDrawRange(spell);
  // Random(0) would also give 0, but it would step the generator and change the draws that follow.
  const int32_t draw = range > 0 ? generator_.Random(range) : 0;
  const CostAndAmount c = SpellCostAndAmount(spell, a.Intellect, draw);
  state_.ActionCost = c.cost;
  state_.ActionAmount = c.amount;
  if (spell == kSpellCurse) {
    // The cut is for good: nothing restores the attributes.
    for (int stat = kMight; stat <= kLuck; ++stat) d[stat] = CurseCut(d[stat]);
  }

  ui().OverlayEffect(side, kEffectAura);
  // Cell 0 is the aura, so the spells' cells start at 1.
  ui().OverlayEffect(target, spell + 1);
  // Too little MP: all that is left is spent and the full amount still strikes.
  if (state_.ActionCost > a.MP) state_.ActionCost = a.MP;
  // With MP 5 and a cost of 12, 5 is spent and shown, and MP ends at 0.
  a.MP -= state_.ActionCost;
  d.HP -= state_.ActionAmount;
  ui().SetStatus(Format(kPatternSpell, side + 1, texts_.Ui(kTextUse), texts_.Spell(spell), texts_.Ui(kTextHit),
                        target + 1, texts_.Ui(kTextMP), state_.ActionCost, texts_.Ui(kTextHP),
                             state_.ActionAmount));
}

}  // namespace vald
