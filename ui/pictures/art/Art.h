// Draws the program's pictures from scratch. The same code always gives the
// same pixels, so the PNG files kept in the source tree can be checked against it.
#pragma once

#include <QImage>

namespace vald::art {

QImage DrawFighterSheet();  // All: 96 x 576, RGB32
QImage DrawEffectSheet();   // Images: 48 x 432, RGB32
QImage DrawProgress();      // Progress: 150 x 12, RGB32
QImage DrawStrip();         // Strip: 437 x 11, RGB32
QImage DrawIcon(int size);  // 32 or 16 pixels square, 16-colour Indexed8

}  // namespace vald::art
