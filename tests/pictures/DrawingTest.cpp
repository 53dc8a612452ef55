// The drawing operations on hand-made pictures whose every pixel tells where it came from.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstring>

#include "frontend/Drawing.h"
#include "frontend/SeeThrough.h"
#include "ui/pictures/ImageDrawing.h"

namespace vald {
namespace {

constexpr Pixel kWhite = kOpaqueWhite;

constexpr Pixel Rgb(int red, int green, int blue) {
  return kAlphaBits | static_cast<Pixel>(red) << 16 | static_cast<Pixel>(green) << 8 | static_cast<Pixel>(blue);
}
constexpr int Red(Pixel pixel) { return static_cast<int>(pixel >> 16 & 0xFF); }

// Each pixel's colour names its position: red x, green y mod 256, blue y div 256.
PixelImage PositionImage(int width, int height) {
  PixelImage image(width, height, kWhite);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.at(x, y) = Rgb(x, y % 256, y / 256);
  return image;
}

PixelImage Cut(const PixelImage& image, int left, int top, int width, int height) {
  PixelImage part(width, height, kWhite);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) part.at(x, y) = image.at(left + x, top + y);
  return part;
}

TEST(CopyRect, NormalCopyReplacesOnlyTheDestinationRectangle) {
  const PixelImage src = PositionImage(10, 8);
  PixelImage dest(8, 6, kWhite);
  CopyRect(dest.view(), {1, 2, 5, 4}, src.view(), {3, 1, 7, 3}, CopyMode::Normal);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 1 && x < 5 && y >= 2 && y < 4;
      EXPECT_EQ(dest.at(x, y), inside ? src.at(x + 2, y - 1) : kWhite) << x << "," << y;
    }
  }
}

TEST(CopyRect, RightLeftOfLeftMirrorsTheCopy) {
  const PixelImage src = PositionImage(10, 4);
  PixelImage dest(4, 4, kWhite);
  // Columns 6, 5, 4, 3 of the source, in that order.
  CopyRect(dest.view(), {0, 0, 4, 4}, src.view(), {7, 0, 3, 4}, CopyMode::Normal);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Red(dest.at(x, y)), 6 - x) << x << "," << y;
}

TEST(CopyRect, AMirroredAndCopyCombinesEachPixelWithItsMirrorImage) {
  PixelImage src(4, 1, kWhite);
  src.at(0, 0) = Rgb(255, 0, 0);
  src.at(3, 0) = Rgb(0, 0, 255);
  PixelImage dest(4, 2, Rgb(255, 255, 0));
  CopyRect(dest.view(), {0, 0, 4, 1}, src.view(), {4, 0, 0, 1}, CopyMode::And);
  EXPECT_EQ(dest.at(0, 0), Rgb(0, 0, 0));    // yellow AND blue, from source column 3
  EXPECT_EQ(dest.at(1, 0), Rgb(255, 255, 0));
  EXPECT_EQ(dest.at(3, 0), Rgb(255, 0, 0));  // yellow AND red, from source column 0
  EXPECT_EQ(dest.at(3, 1), Rgb(255, 255, 0)); // outside the rectangle
}

TEST(CopyRect, AndModeKeepsTheBitsBothPixelsShare) {
  struct Case {
    Pixel dest, src, expected;
  };
  const Case cases[] = {
      {Rgb(255, 255, 255), Rgb(18, 52, 86), Rgb(18, 52, 86)},   // white keeps the source
      {Rgb(18, 52, 86), Rgb(255, 255, 255), Rgb(18, 52, 86)},   // a white source changes nothing
      {Rgb(240, 240, 240), Rgb(15, 255, 0), Rgb(0, 240, 0)},    // 0xF0 & 0x0F = 0, 0xF0 & 0xFF = 0xF0
      {Rgb(160, 160, 172), Rgb(255, 0, 0), Rgb(160, 0, 0)},     // the Max Hit red keeps only red
      {Rgb(170, 85, 204), Rgb(102, 102, 102), Rgb(34, 68, 68)}, // 0xAA&0x66, 0x55&0x66, 0xCC&0x66
      {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0)},
  };
  for (const Case& c : cases) {
    PixelImage dest(2, 2, c.dest);
    const PixelImage src(2, 2, c.src);
    CopyRect(dest.view(), {0, 0, 2, 2}, src.view(), {0, 0, 2, 2}, CopyMode::And);
    EXPECT_EQ(dest.at(1, 1), c.expected) << std::hex << c.dest << " & " << c.src;
    EXPECT_EQ(dest.at(1, 1) & kAlphaBits, kAlphaBits);
  }
}

TEST(CopyRect, DifferentSizesScaleByNearestPixel) {
  const PixelImage src = PositionImage(2, 2);
  PixelImage dest(4, 4, kWhite);
  CopyRect(dest.view(), {0, 0, 4, 4}, src.view(), {0, 0, 2, 2}, CopyMode::Normal);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.at(x, y), src.at(x / 2, y / 2)) << x << "," << y;
}

TEST(CopyRect, PixelsOutsideEitherImageAreSkipped) {
  const PixelImage src = PositionImage(4, 4);
  PixelImage dest(4, 4, kWhite);
  // Destination hangs off the top-left, source off the bottom-right.
  CopyRect(dest.view(), {-2, -2, 4, 4}, src.view(), {0, 0, 6, 6}, CopyMode::Normal);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.at(x, y), x < 2 && y < 2 ? src.at(x + 2, y + 2) : kWhite);
}

// A view whose rows lie further apart than its width, as in a toolkit's image:
// only the view's own pixels change.
TEST(CopyRect, RowsApartByTheStride) {
  const PixelImage src = PositionImage(3, 2);
  PixelImage memory(5, 2, kWhite);
  CopyRect({memory.data(), 3, 2, 5}, {0, 0, 3, 2}, src.view(), {3, 0, 0, 2}, CopyMode::Normal);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(memory.at(x, y), x < 3 ? src.at(2 - x, y) : kWhite) << x << "," << y;
  }
}

TEST(CopyPose, TakesTheCellOfClassAndPoseAndMirrorsSideTwo) {
  const PixelImage all = PositionImage(96, 576);
  for (int fighterClass = 0; fighterClass < 12; ++fighterClass) {
    for (int pose = 0; pose < 2; ++pose) {
      for (int side = 0; side < 2; ++side) {
        PixelImage picture = NewFighterPicture();
        CopyPose(picture.view(), all.view(), side, pose, fighterClass);
        for (int y = 0; y < 48; ++y) {
          for (int x = 0; x < 48; ++x) {
            const int sourceX = side == 0 ? 48 * pose + x : 48 * pose + 47 - x;
            ASSERT_EQ(picture.at(x, y), all.at(sourceX, 48 * fighterClass + y))
                << "class " << fighterClass << " pose " << pose << " side " << side << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(AndEffect, WhiteCellLeavesThePictureAlone) {
  PixelImage images = PositionImage(48, 432);
  const PixelImage white(48, 48, kWhite);
  CopyRect(images.view(), {0, 96, 48, 144}, white.view(), {0, 0, 48, 48}, CopyMode::Normal);
  PixelImage picture = PositionImage(48, 48);
  const PixelImage before = picture;
  AndEffect(picture.view(), images.view(), 2);
  EXPECT_EQ(picture, before);
}

TEST(AndEffect, AndsItsOwnCellUnmirrored) {
  const PixelImage images = PositionImage(48, 432);
  PixelImage picture(48, 48, Rgb(0xF0, 0x3F, 0xFF));
  AndEffect(picture.view(), images.view(), 5);
  for (int y = 0; y < 48; y += 5) {
    for (int x = 0; x < 48; ++x) EXPECT_EQ(picture.at(x, y), images.at(x, 240 + y) & Rgb(0xF0, 0x3F, 0xFF)) << x << "," << y;
  }
}

TEST(CopyGrave, ReplacesThePictureWithTheLastEffectCell) {
  const PixelImage images = PositionImage(48, 432);
  PixelImage picture(48, 48, Rgb(1, 2, 3));
  CopyGrave(picture.view(), images.view());
  EXPECT_EQ(picture, Cut(images, 0, 384, 48, 48));
}

TEST(MakeStatBar, CopiesTheTopLeft150By12) {
  const PixelImage progress = PositionImage(200, 20);
  EXPECT_EQ(MakeStatBar(progress.view()), Cut(progress, 0, 0, 150, 12));
}

// The page holds its pictures as RGBA bytes: the same drawing and see-through
// rule give the same bytes, whichever byte is red.
TEST(SeeThrough, OnRgbaBytesAsThePageHoldsThem) {
  using Rgba = std::array<uint8_t, 4>;
  const Rgba red{255, 0, 0, 255};
  const Rgba nearRed{255, 0, 1, 255};
  const Rgba blue{0, 0, 255, 255};
  // A 2 x 2 picture, bottom-left red; one more red, one nearly red.
  const Rgba bytes[4] = {red, blue, red, nearRed};
  PixelImage picture(2, 2, 0);
  std::memcpy(picture.data(), bytes, sizeof bytes);
  PixelImage shown(2, 2, 0);
  PutWithSeeThrough(picture.view(), shown.view());
  Rgba out[4];
  std::memcpy(out, shown.data(), sizeof out);
  EXPECT_EQ(out[0], (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(out[1], blue);
  EXPECT_EQ(out[2], (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(out[3], nearRed);
}

// Over a backdrop, a see-through pixel keeps what lies behind it; the picture is
// clipped to the backdrop.
TEST(SeeThrough, KeepsTheBackdropBehindSeeThroughPixels) {
  PixelImage picture(3, 2, kWhite);
  picture.at(1, 0) = Rgb(10, 20, 30);
  picture.at(2, 1) = Rgb(1, 2, 3);
  PixelImage backdrop(2, 2, Rgb(212, 208, 200));
  PutWithSeeThrough(picture.view(), backdrop.view());
  EXPECT_EQ(backdrop.at(0, 0), Rgb(212, 208, 200));
  EXPECT_EQ(backdrop.at(1, 0), Rgb(10, 20, 30));
  EXPECT_EQ(backdrop.at(0, 1), Rgb(212, 208, 200));
  EXPECT_EQ(backdrop.at(1, 1), Rgb(212, 208, 200));
}

// Over nothing, the see-through pixels become fully transparent whatever was
// shown before, and the result says whether anything changed.
TEST(SeeThrough, ReplacesOverNothingAndTellsWhetherAnythingChanged) {
  PixelImage picture(2, 2, kWhite);
  picture.at(1, 0) = Rgb(10, 20, 30);
  PixelImage shown(2, 2, Rgb(212, 208, 200));
  EXPECT_TRUE(ReplaceWithSeeThrough(picture.view(), shown.view()));
  EXPECT_EQ(shown.at(0, 0), 0u);
  EXPECT_EQ(shown.at(1, 0), Rgb(10, 20, 30));
  EXPECT_EQ(shown.at(0, 1), 0u);
  EXPECT_EQ(shown.at(1, 1), 0u);
  EXPECT_FALSE(ReplaceWithSeeThrough(picture.view(), shown.view())) << "drawn again as it was";
  // One pixel's colour alone, and a see-through pixel where one was shown.
  picture.at(1, 1) = Rgb(10, 20, 31);
  EXPECT_TRUE(ReplaceWithSeeThrough(picture.view(), shown.view()));
  EXPECT_EQ(shown.at(1, 1), Rgb(10, 20, 31));
  picture.at(1, 0) = kWhite;
  EXPECT_TRUE(ReplaceWithSeeThrough(picture.view(), shown.view()));
  EXPECT_EQ(shown.at(1, 0), 0u);
}

QImage PositionQImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y % 256, y / 256));
  return image;
}

// The windows draw in a QImage's own pixels; a sheet in another format is read
// through an RGB32 copy and gives the same picture.
TEST(ImageDrawing, DrawsInTheImagesOwnPixels) {
  const QImage all = PositionQImage(96, 576);
  QImage picture = NewFighterImage();
  const uchar* before = picture.constBits();
  CopyPose(picture, all, 1, 0, 2);
  EXPECT_EQ(picture.constBits(), before);
  EXPECT_EQ(picture.format(), QImage::Format_RGB32);
  EXPECT_EQ(picture, all.copy(0, 96, 48, 48).mirrored(true, false));

  QImage fromRgb888 = NewFighterImage();
  CopyPose(fromRgb888, all.convertToFormat(QImage::Format_RGB888), 1, 0, 2);
  EXPECT_EQ(fromRgb888, picture);
  const QImage progress = PositionQImage(200, 20);
  EXPECT_EQ(MakeStatBarImage(progress), progress.copy(0, 0, 150, 12));
}

}  // namespace
}  // namespace vald
