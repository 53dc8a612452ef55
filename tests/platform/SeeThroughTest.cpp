// The see-through rule of the picture control on hand-made images.
#include <gtest/gtest.h>

#include <QPainter>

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

// The one-copy picture over its backdrop shows what painting the backdrop and then
// the see-through picture shows, whether the picture fits the backdrop, overhangs
// it or leaves part of it bare, and over see-through and half-clear backdrop pixels.
TEST(SeeThrough, OverABackdropShowsWhatPaintingBothShows) {
  QImage picture = Filled(48, 48, kWhite);
  for (int i = 0; i < 48; ++i) picture.setPixel(i, (i * 7) % 48, qRgb(i * 5, 80, 255 - i * 5));
  picture.setPixel(3, 3, qRgb(254, 255, 255));
  for (const QSize size : {QSize(48, 48), QSize(40, 30), QSize(60, 52)}) {
    QImage backdrop(size, QImage::Format_ARGB32_Premultiplied);
    backdrop.fill(qRgb(212, 208, 200));
    for (int x = 0; x < size.width(); x += 3) backdrop.setPixel(x, x % size.height(), qRgb(0, 0, 128));
    backdrop.setPixel(3, 3, 0);
    backdrop.setPixel(5, 7, qPremultiply(qRgba(255, 0, 0, 128)));

    QImage painted = backdrop;
    QPainter(&painted).drawImage(0, 0, WithSeeThrough(picture));
    const QImage shown = WithSeeThroughOver(picture, backdrop);
    EXPECT_EQ(shown.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, painted) << size.width() << "x" << size.height();
  }
}

}  // namespace
}  // namespace vald
