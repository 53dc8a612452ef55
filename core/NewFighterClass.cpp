// The family a new fighter starts in, from how its attributes lean.
#include "NewFighterClass.h"

namespace vald {

int32_t NewFighterClass(int32_t might, int32_t intellect, int32_t armor, int32_t speed) {
  const int32_t p = might + armor;
  const int32_t m = intellect + speed;
  int32_t fighterClass = 0;
  if (m <= p && 6 * p < 7 * m) fighterClass = 3;
  if (m > p && 7 * p > 6 * m) fighterClass = 6;
  if (7 * p <= 6 * m) fighterClass = 9;
  return fighterClass;
}

}  // namespace vald
