// The four pictures built into the program and its icon.
#pragma once

#include <QIcon>
#include <QImage>

namespace vald {

// All: the fighter sheet, 96 x 576, standing and striking pose of each class.
// Images: the effect sheet, 48 x 432, aura, five spells, two hit marks, grave.
// Progress: the 150 x 12 stat bar texture. Image1: the 437 x 11 glass strip.
// Every picture is Format_RGB32.
struct Pictures {
  QImage All, Images, Progress, Image1;
};

// Decoded from the program's own resources on first use; nothing is read from disk.
const Pictures& LoadPictures();

// The program icon, 32 x 32 and 16 x 16 in 16 colours.
QIcon ProgramIcon();

}  // namespace vald
