// The rules every built-in picture keeps: sizes, backgrounds, and the corners
// that decide the see-through colour.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "PictureTestSupport.h"
#include "ui/pictures/Pictures.h"

namespace vald {
namespace {

using test::kRed;
using test::kWhite;

// Counts every pixel's colour, then takes the highest count. The map is ordered by colour value
// and the comparison is strict, so of two equally common colours the lower value wins. The image
// must have at least one pixel, because the first entry is read without a check.
QRgb MostCommonColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  auto best = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it->second > best->second) best = it;
  return best->first;
}

std::size_t ColourCount(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours.size();
}

// Column and row count from 0, so Cell(all, 1, 11) starts at (48, 528) and ends exactly at the
// corner of the 96 x 576 sheet. A cell beyond the sheet would not fail: copy() fills what lies
// outside the image with zero pixels.
QImage Cell(const QImage& sheet, int column, int row) { return sheet.copy(48 * column, 48 * row, 48, 48); }

TEST(Sheets, HaveTheirSizesInRgb32) {
  const Pictures& p = LoadPictures();
  // The sizes follow from the 48-pixel cells: All is 2 cells by 12, Images 1 by 9. The other
  // tests' loop bounds rely on them.
  const struct {
    const char* name;
    const QImage& image;
    QSize size;
  } cases[] = {{"All", p.All, {96, 576}},
               {"Images", p.Images, {48, 432}},
               {"Progress", p.Progress, {150, 12}},
               {"Strip", p.Strip, {437, 11}}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.image.size(), c.size) << c.name;
    EXPECT_EQ(c.image.format(), QImage::Format_RGB32) << c.name;
  }
}

TEST(Sheets, PalettePicturesKeepTo256Colours) {
  const Pictures& p = LoadPictures();
  EXPECT_LE(ColourCount(p.All), 256u);
  EXPECT_LE(ColourCount(p.Images), 256u);
  EXPECT_LE(ColourCount(p.Strip), 256u);
}

TEST(Sheets, EveryFighterCellIsOnWhiteWithWhiteBottomCorners) {
  const QImage& all = LoadPictures().All;
  for (int fighterClass = 0; fighterClass < 12; ++fighterClass) {
    for (int pose = 0; pose < 2; ++pose) {
      const QImage cell = Cell(all, pose, fighterClass);
      // Side One shows through from the bottom-left corner, side Two from the bottom-right.
      EXPECT_EQ(cell.pixel(0, 47), kWhite) << "class " << fighterClass << " pose " << pose;
      EXPECT_EQ(cell.pixel(47, 47), kWhite) << "class " << fighterClass << " pose " << pose;
      EXPECT_EQ(MostCommonColour(cell), kWhite) << "class " << fighterClass << " pose " << pose;
    }
  }
}

TEST(Sheets, EffectCellsAreOnWhiteExceptTheRedMaxHitMark) {
  const QImage& images = LoadPictures().Images;
  for (int index = 0; index < 9; ++index) {
    const QImage cell = Cell(images, 0, index);
    // Cell 6, the seventh from the top, starts at y 288 and is the one with a red ground.
    const QRgb background = index == 6 ? kRed : kWhite;
    EXPECT_EQ(cell.pixel(0, 47), background) << "cell " << index;
    EXPECT_EQ(MostCommonColour(cell), background) << "cell " << index;
  }
}

TEST(Sheets, StripShowsThroughAtItsSlantedEnds) {
  const QImage& strip = LoadPictures().Strip;
  // Row 10 is the bottom row, and 218 is the exact middle of columns 0 to 436.
  EXPECT_EQ(strip.pixel(0, 10), kWhite);
  EXPECT_EQ(strip.pixel(436, 10), kWhite);
  EXPECT_NE(strip.pixel(218, 10), kWhite);
  EXPECT_NE(strip.pixel(218, 0), kWhite);
}

TEST(Sheets, BarTextureHasADarkerBottomRow) {
  const QImage& progress = LoadPictures().Progress;
  // Samples 15 columns, 0 to 140. In each, the bottom row must be strictly darker than all eleven
  // rows above it.
  for (int x = 0; x < 150; x += 10) {
    const int bottom = qGray(progress.pixel(x, 11));
    for (int y = 0; y < 11; ++y) EXPECT_LT(bottom, qGray(progress.pixel(x, y))) << x << "," << y;
  }
}

// Whatever changes from the standing to the striking pose lies, on the whole,
// ahead of the standing figure: every strike goes towards the right.
TEST(Sheets, EveryStrikeReachesForward) {
  const QImage& all = LoadPictures().All;
  for (int fighterClass = 0; fighterClass < 12; ++fighterClass) {
    const QImage standing = Cell(all, 0, fighterClass);
    const QImage striking = Cell(all, 1, fighterClass);
    double figureX = 0, changedX = 0;
    int figure = 0, changed = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        if (standing.pixel(x, y) != kWhite) {
          figureX += x;
          ++figure;
        }
        // Pixels the figure has left, now white, do not count; only newly coloured ones do. A
        // figure over columns 10 to 20 averages 15, and an arm added over 21 to 30 averages 25.5,
        // so that strike passes.
        if (striking.pixel(x, y) != standing.pixel(x, y) && striking.pixel(x, y) != kWhite) {
          changedX += x;
          ++changed;
        }
      }
    }
    // Stops before a division by zero when both poses are alike.
    ASSERT_GT(changed, 0) << "class " << fighterClass;
    EXPECT_GT(changedX / changed, figureX / figure) << "class " << fighterClass;
  }
}

}  // namespace
}  // namespace vald
