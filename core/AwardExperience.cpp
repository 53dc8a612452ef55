// The winner learns from the loser: experience, at most one level-up, growth and promotion.
#include "ExperienceFormulas.h"
#include "Game.h"
#include "RealArith.h"
#include "text/MessagePatterns.h"

namespace vald {

void Game::AwardExperience() {
  state_.Defender = OtherSide[state_.Attacker];
  // Leaves before kNobody could be used as an index into Fighters.
  if (state_.Defender == kNobody) return;
  TFighter& w = state_.Fighters[state_.Attacker];
  const TFighter& l = state_.Fighters[state_.Defender];

  w.Exp += ExperienceGain(l);
  if (w.Exp < w.NextExp) return;

  // Surplus experience carries over, but even if it reaches the new NextExp, no second level
  // follows in this call.
  w.Exp -= w.NextExp;
  generator_.Randomize();
  // Uses the level before the increment below, so the order of these two lines matters.
  w.NextExp = (generator_.Random(31) + 10) * w.Level + 50;
  w.Level += 1;

  const int family = w.Class / 3;
  const uint8_t* row = GrowthTable[family];
  w.MaxHP += generator_.Random(row[0]) + row[1];
  if (w.MaxHP > kMaxVital) w.MaxHP = kMaxVital;
  w.MaxMP += generator_.Random(row[2]) + row[3];
  if (w.MaxMP > kMaxVital) w.MaxMP = kMaxVital;
  for (int n = kMight; n <= kLuck; ++n) {
    w[n] += generator_.Random(row[2 * n - 4]) + row[2 * n - 3];
    if (w[n] > kMaxAttribute) w[n] = kMaxAttribute;
  }

  // Healing comes after growth, so it's 30% of the new maximum, capped there.
  w.HP += Trunc(w.MaxHP * 0.3_r);
  if (w.HP > w.MaxHP) w.HP = w.MaxHP;
  w.MP += Trunc(w.MaxMP * 0.3_r);
  if (w.MP > w.MaxMP) w.MP = w.MaxMP;

  // The family never changes: class 7 is in family 2, whose classes count from 6.
  w.Class = family * 3 + PromotionTier(w, family);

  ui().MessageBox(Format(kPatternLevelUp, state_.Attacker + 1, texts_.Ui(kTextLevelUp)), texts_.Ui(kTextLevelUp));
}

}  // namespace vald
