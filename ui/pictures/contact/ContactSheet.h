// One picture of every sprite as the game shows it, enlarged for review.
#pragma once

#include <QImage>

#include "ui/pictures/Pictures.h"

namespace vald {

// Rows, each cell enlarged 4 times over a grey backdrop that shows through
// every see-through pixel: the twelve classes standing, then striking, for side
// One; the same for side Two; effect cells 0 to 7 on an empty picture and then
// the grave; effect cells 0 to 7 on a standing Knight of side One; the same for
// side Two; and last the stat bar above the strip.
QImage MakeContactSheet(const Pictures& pictures);

}  // namespace vald
