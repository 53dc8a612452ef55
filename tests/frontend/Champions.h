// Test help: champions as the rules make them.
#pragma once

#include "core/NewFighterClass.h"
#include "frontend/ChampionCode.h"

namespace vald::test {

// As the rules build from digits 0123456789 with every draw 0: HP 100 + 3 + 5 - 6 * 7.
inline Champion NewChampion() {
  Champion c;
  c.digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  TFighter& f = c.fighter;
  f.Level = 1;
  f.MaxHP = f.HP = 100 + 3 + 5 - 6 * 7;
  f.MaxMP = f.MP = 100 + 0 + 9 - 2 * 7;
  f.Might = 5 + 4 + 5 + 8 - 0 - 2 + 1;
  f.Intellect = 4 + 1;  // t = 5 + 1 + 1 + 4 - 7 - 8 = -4: |t| + 1
  f.Armor = 5 + 9 + 5 + 2 - 5 - 6 + 1;
  f.Speed = 5 + 8 + 3 + 4 - 1 - 9 + 1;
  f.Luck = 5 + 3 + 6 + 2 - 4 - 1 + 1;
  f.Exp = 0;
  f.NextExp = 10 + 50;
  f.Class = NewFighterClass(f.Might, f.Intellect, f.Armor, f.Speed);
  return c;
}

}  // namespace vald::test
