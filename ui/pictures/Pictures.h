// The four pictures built into the program and its icon.
#pragma once

#include <QIcon>
#include <QImage>

namespace vald {

// All: the fighter sheet, 96 x 576, standing and striking pose of each class.
// Images: the effect sheet, 48 x 432, aura, five spells, two hit marks, grave.
// Progress: the 150 x 12 stat bar texture. Strip: the 437 x 11 glass strip.
// Every picture is Format_RGB32.
struct Pictures {
  QImage All, Images, Progress, Strip;
};

// Decoded from the program's own resources on first use; nothing is read from disk.
const Pictures& LoadPictures();

// The sizes of the program icon in pixels. 16 and 32 are drawn; every other size
// is a whole-number blow-up of one of them (48 of the 16, the rest of the 32),
// each pixel a square block, so the icon stays crisp at any size. No drawn picture
// fits 24 by a whole number, so there is none.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The program icon at one of kIconSizes, Format_ARGB32; a null image for any other size.
QImage ProgramIconImage(int size);

// The program icon at every one of kIconSizes.
QIcon ProgramIcon();

}  // namespace vald
