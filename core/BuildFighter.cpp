// A fighter from ten digits: a random base plus and minus chosen digits per stat.
#include <cstdlib>

#include "Game.h"
#include "NewFighterClass.h"

namespace vald {

void Game::BuildFighter(int side) {
  generator_.Randomize();
  const auto& d = state_.Digits[side];
  TFighter f;

  // The last two digits are multiplied, so they take off at most 81, less than the fixed 100.
  f.HP = generator_.Random(121) + 100 + d[VitalFormulas[0][0]] + d[VitalFormulas[0][1]] -
         d[VitalFormulas[0][2]] * d[VitalFormulas[0][3]];
  f.MP = generator_.Random(121) + 100 + d[VitalFormulas[1][0]] + d[VitalFormulas[1][1]] -
         d[VitalFormulas[1][2]] * d[VitalFormulas[1][3]];

  for (int row = 0; row < 5; ++row) {
    const auto& pos = AttributeFormulas[row];
    const int32_t t = generator_.Random(16) + 5 + d[pos[0]] + d[pos[1]] + d[pos[2]] - d[pos[3]] - d[pos[4]];
    // Folds negative sums back and keeps the attribute at 1 or more: -6 becomes 7, 0 becomes 1.
    f[kMight + row] = std::abs(t) + 1;
  }

  f.Level = 1;
  f.Exp = 0;
  f.MaxHP = f.HP;
  f.MaxMP = f.MP;
  f.NextExp = (generator_.Random(31) + 10) * f.Level + 50;
  // Needs the finished attributes, so it follows the loop.
  f.Class = NewFighterClass(f.Might, f.Intellect, f.Armor, f.Speed);

  state_.Fighters[side] = f;
  // Records the digits this fighter was built from, whatever Digits holds later.
  state_.BornFrom[side] = d;
}

}  // namespace vald
