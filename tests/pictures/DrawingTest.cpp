// The drawing operations on hand-made images whose every pixel tells where it came from.
#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "ui/pictures/Drawing.h"

namespace vald {
namespace {

using test::Filled;
using test::kWhite;

// Each pixel's colour names its position: red x, green y mod 256, blue y div 256.
QImage PositionImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y % 256, y / 256));
  return image;
}

TEST(CopyRect, NormalCopyReplacesOnlyTheDestinationRectangle) {
  const QImage src = PositionImage(10, 8);
  QImage dest = Filled(8, 6, kWhite);
  CopyRect(dest, {1, 2, 5, 4}, src, {3, 1, 7, 3}, CopyMode::Normal);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 1 && x < 5 && y >= 2 && y < 4;
      EXPECT_EQ(dest.pixel(x, y), inside ? src.pixel(x + 2, y - 1) : kWhite) << x << "," << y;
    }
  }
}

TEST(CopyRect, RightLeftOfLeftMirrorsTheCopy) {
  const QImage src = PositionImage(10, 4);
  QImage dest = Filled(4, 4, kWhite);
  // Columns 6, 5, 4, 3 of the source, in that order.
  CopyRect(dest, {0, 0, 4, 4}, src, {7, 0, 3, 4}, CopyMode::Normal);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(qRed(dest.pixel(x, y)), 6 - x) << x << "," << y;
}

TEST(CopyRect, AMirroredAndCopyCombinesEachPixelWithItsMirrorImage) {
  QImage src = Filled(4, 1, kWhite);
  src.setPixel(0, 0, qRgb(255, 0, 0));
  src.setPixel(3, 0, qRgb(0, 0, 255));
  QImage dest = Filled(4, 2, qRgb(255, 255, 0));
  CopyRect(dest, {0, 0, 4, 1}, src, {4, 0, 0, 1}, CopyMode::And);
  EXPECT_EQ(dest.pixel(0, 0), qRgb(0, 0, 0));    // yellow AND blue, from source column 3
  EXPECT_EQ(dest.pixel(1, 0), qRgb(255, 255, 0));
  EXPECT_EQ(dest.pixel(3, 0), qRgb(255, 0, 0));  // yellow AND red, from source column 0
  EXPECT_EQ(dest.pixel(3, 1), qRgb(255, 255, 0)); // outside the rectangle
}

TEST(CopyRect, AndModeKeepsTheBitsBothPixelsShare) {
  struct Case {
    QRgb dest, src, expected;
  };
  const Case cases[] = {
      {qRgb(255, 255, 255), qRgb(18, 52, 86), qRgb(18, 52, 86)},   // white keeps the source
      {qRgb(18, 52, 86), qRgb(255, 255, 255), qRgb(18, 52, 86)},   // a white source changes nothing
      {qRgb(240, 240, 240), qRgb(15, 255, 0), qRgb(0, 240, 0)},    // 0xF0 & 0x0F = 0, 0xF0 & 0xFF = 0xF0
      {qRgb(160, 160, 172), qRgb(255, 0, 0), qRgb(160, 0, 0)},     // the Max Hit red keeps only red
      {qRgb(170, 85, 204), qRgb(102, 102, 102), qRgb(34, 68, 68)}, // 0xAA&0x66, 0x55&0x66, 0xCC&0x66
      {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)},
  };
  for (const Case& c : cases) {
    QImage dest = Filled(2, 2, c.dest);
    CopyRect(dest, {0, 0, 2, 2}, Filled(2, 2, c.src), {0, 0, 2, 2}, CopyMode::And);
    EXPECT_EQ(dest.pixel(1, 1), c.expected) << std::hex << c.dest << " & " << c.src;
    EXPECT_EQ(qAlpha(dest.pixel(1, 1)), 255);
  }
}

TEST(CopyRect, DifferentSizesScaleByNearestPixel) {
  const QImage src = PositionImage(2, 2);
  QImage dest = Filled(4, 4, kWhite);
  CopyRect(dest, {0, 0, 4, 4}, src, {0, 0, 2, 2}, CopyMode::Normal);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.pixel(x, y), src.pixel(x / 2, y / 2)) << x << "," << y;
}

TEST(CopyRect, PixelsOutsideEitherImageAreSkipped) {
  const QImage src = PositionImage(4, 4);
  QImage dest = Filled(4, 4, kWhite);
  // Destination hangs off the top-left, source off the bottom-right.
  CopyRect(dest, {-2, -2, 4, 4}, src, {0, 0, 6, 6}, CopyMode::Normal);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.pixel(x, y), x < 2 && y < 2 ? src.pixel(x + 2, y + 2) : kWhite);
}

TEST(DrawFighter, TakesTheCellOfClassAndPoseAndMirrorsSideTwo) {
  const QImage all = PositionImage(96, 576);
  for (int fighterClass = 0; fighterClass < 12; ++fighterClass) {
    for (int pose = 0; pose < 2; ++pose) {
      for (int side = 0; side < 2; ++side) {
        QImage picture = NewFighterPicture();
        DrawFighter(picture, all, side, pose, fighterClass);
        for (int y = 0; y < 48; ++y) {
          for (int x = 0; x < 48; ++x) {
            const int sourceX = side == 0 ? 48 * pose + x : 48 * pose + 47 - x;
            ASSERT_EQ(picture.pixel(x, y), all.pixel(sourceX, 48 * fighterClass + y))
                << "class " << fighterClass << " pose " << pose << " side " << side << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(OverlayEffect, WhiteCellLeavesThePictureAlone) {
  QImage images = PositionImage(48, 432);
  CopyRect(images, {0, 96, 48, 144}, Filled(48, 48, kWhite), {0, 0, 48, 48}, CopyMode::Normal);
  QImage picture = PositionImage(48, 48);
  const QImage before = picture;
  OverlayEffect(picture, images, 2);
  EXPECT_EQ(picture, before);
}

TEST(OverlayEffect, AndsItsOwnCellUnmirrored) {
  const QImage images = PositionImage(48, 432);
  QImage picture = Filled(48, 48, qRgb(0xF0, 0x3F, 0xFF));
  OverlayEffect(picture, images, 5);
  for (int y = 0; y < 48; y += 5) {
    for (int x = 0; x < 48; ++x) {
      const QRgb cell = images.pixel(x, 240 + y);
      EXPECT_EQ(picture.pixel(x, y), qRgb(qRed(cell) & 0xF0, qGreen(cell) & 0x3F, qBlue(cell))) << x << "," << y;
    }
  }
}

TEST(DrawGrave, ReplacesThePictureWithTheLastEffectCell) {
  const QImage images = PositionImage(48, 432);
  QImage picture = Filled(48, 48, qRgb(1, 2, 3));
  DrawGrave(picture, images);
  EXPECT_EQ(picture, images.copy(0, 384, 48, 48));
}

TEST(MakeStatBar, CopiesTheTopLeft150By12) {
  const QImage progress = PositionImage(200, 20);
  const QImage bar = MakeStatBar(progress);
  EXPECT_EQ(bar.format(), QImage::Format_RGB32);
  EXPECT_EQ(bar, progress.copy(0, 0, 150, 12));
}

}  // namespace
}  // namespace vald
