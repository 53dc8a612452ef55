// One drawing function per class family; tier 0 to 2 picks the class within
// the family and pose 0 stands, pose 1 strikes towards the right.
#pragma once

#include "ui/pictures/art/Canvas.h"

namespace vald::art {

void DrawKnight(Canvas& cell, int tier, int pose);
void DrawCrusader(Canvas& cell, int tier, int pose);
void DrawMaster(Canvas& cell, int tier, int pose);
void DrawWizard(Canvas& cell, int tier, int pose);

}  // namespace vald::art
