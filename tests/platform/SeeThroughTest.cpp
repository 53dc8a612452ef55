// The see-through rule of the picture control on hand-made images.
#include <gtest/gtest.h>

#include "ui/platform/SeeThrough.h"

namespace vald {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

QImage Filled(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(SeeThrough, ColourIsTheBottomLeftPixel) {
  QImage picture = Filled(48, 48, kWhite);
  EXPECT_EQ(SeeThroughColour(picture), kWhite);
  picture.setPixel(47, 47, qRgb(0, 255, 0));
  picture.setPixel(0, 0, qRgb(0, 0, 255));
  EXPECT_EQ(SeeThroughColour(picture), kWhite);
  picture.setPixel(0, 47, qRgb(255, 0, 0));
  EXPECT_EQ(SeeThroughColour(picture), qRgb(255, 0, 0));
}

TEST(SeeThrough, ExactlyTheSeeThroughColouredPixelsBecomeTransparent) {
  QImage picture = Filled(48, 48, qRgb(255, 0, 0));
  picture.setPixel(10, 10, qRgb(254, 0, 0));
  picture.setPixel(11, 10, qRgb(255, 0, 1));
  picture.setPixel(12, 10, kWhite);
  const QImage shown = WithSeeThrough(picture);
  EXPECT_EQ(shown.format(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const QRgb pixel = picture.pixel(x, y);
      const bool clear = pixel == qRgb(255, 0, 0);
      EXPECT_EQ(qAlpha(shown.pixel(x, y)), clear ? 0 : 255) << x << "," << y;
      if (!clear) {
        EXPECT_EQ(shown.pixel(x, y), pixel);
      }
    }
  }
}

}  // namespace
}  // namespace vald
