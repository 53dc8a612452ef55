/*
 * Paints two sprite sheets in code on a white ground: fighters with a row per class and a column
 * per pose, and effects in a single column. Every cell gets its own Canvas placed over the sheet,
 * which the drawing functions fill.
 */
#include "ui/pictures/art/Art.h"
#include "ui/pictures/art/EffectArt.h"
#include "ui/pictures/art/FighterArt.h"

namespace vald::art {
namespace {

constexpr int kCell = 48;
constexpr int kClasses = 12;
constexpr int kPoses = 2;
constexpr int kEffectCells = 9;

// Family by class div 3; the tier, class mod 3, is passed on.
using FamilyArt = void (*)(Canvas&, int tier, int pose);
constexpr FamilyArt kFamilies[4] = {DrawKnight, DrawCrusader, DrawMaster, DrawWizard};

QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kWhite);
  return image;
}

}  // namespace

QImage DrawFighterSheet() {
  QImage sheet = WhiteImage(kPoses * kCell, kClasses * kCell);
  for (int fighterClass = 0; fighterClass < kClasses; ++fighterClass) {
    for (int pose = 0; pose < kPoses; ++pose) {
      Canvas cell(sheet, pose * kCell, fighterClass * kCell, kCell, kCell);
      // Class 7 gives family 2, DrawMaster, at tier 1; more than twelve classes would index past
      // the four families.
      kFamilies[fighterClass / 3](cell, fighterClass % 3, pose);
    }
  }
  return sheet;
}

QImage DrawEffectSheet() {
  QImage sheet = WhiteImage(kCell, kEffectCells * kCell);
  for (int index = 0; index < kEffectCells; ++index) {
    Canvas cell(sheet, 0, index * kCell, kCell, kCell);
    DrawEffect(cell, index);
  }
  return sheet;
}

}  // namespace vald::art
