// The effect sheet's cells: 0 aura, 1 to 5 the attack spells, 6 the Max Hit
// mark, 7 the Hit mark, 8 the grave.
#pragma once

#include "ui/pictures/art/Canvas.h"

namespace vald::art {

void DrawEffect(Canvas& cell, int index);

}  // namespace vald::art
