#pragma once

#include <cstdint>

namespace vald {

// The tier-0 class of a new fighter, from how its attributes lean: power is
// Might + Armor, magic Intellect + Speed. 0 Knight, 3 Crusader, 6 Master, 9 Wizard.
int32_t NewFighterClass(int32_t might, int32_t intellect, int32_t armor, int32_t speed);

}  // namespace vald
