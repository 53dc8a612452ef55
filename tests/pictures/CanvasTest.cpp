// The pixel-exact drawing surface that the art code is built on.
#include <gtest/gtest.h>

#include <vector>

#include "PictureTestSupport.h"
#include "ui/pictures/art/Canvas.h"

namespace vald::art {
namespace {

// Draws single shapes on small white images and compares the pixels they leave with positions
// worked out by hand. Each drawing case wraps its image in a Canvas, draws through it, then reads
// the image itself, so expected points are in image coordinates. Inked gathers those points row by
// row, and a list compared with it must keep that order. Noise needs no picture and is judged by
// its values.
constexpr QRgb kInk = qRgb(10, 20, 30);
constexpr QRgb kLine = qRgb(200, 0, 0);

QImage White(int width, int height) { return test::Filled(width, height, kWhite); }

std::vector<QPoint> Inked(const QImage& image, QRgb colour) {
  std::vector<QPoint> points;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) points.emplace_back(x, y);
  return points;
}

TEST(Canvas, DrawsOnlyInsideItsArea) {
  QImage image = White(20, 20);
  Canvas c(image, 5, 6, 4, 3);
  // Coordinates count from the area's corner at 5,6, so these shapes overrun it on every side and
  // must be clipped.
  c.Box(-10, -10, 30, 30, kInk);
  c.Line(-5, 1, 25, 1, kInk, 3);
  c.Ellipse(-8, -8, 12, 12, kInk);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(image.pixel(x, y), x >= 5 && x < 9 && y >= 6 && y < 9 ? kInk : kWhite) << x << "," << y;
}

TEST(Canvas, PolygonCornersLieOnPixelCorners) {
  QImage image = White(8, 8);
  Canvas c(image, 0, 0, 8, 8);
  c.Polygon({{2, 3}, {5, 3}, {5, 5}, {2, 5}}, kInk);
  // The far edges are left out: x from 2 to 5 fills columns 2 to 4, and y from 3 to 5 fills rows 3
  // and 4.
  const std::vector<QPoint> expected{{2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}};
  EXPECT_EQ(Inked(image, kInk), expected);
}

TEST(Canvas, EllipseIsSymmetricAndFillsItsBoxAxes) {
  QImage image = White(16, 12);
  Canvas c(image, 0, 0, 16, 12);
  c.Ellipse(2, 1, 12, 9, kInk);
  // The box includes both its ends, so columns 2 and 12 mirror about 7, hence 14 - x.
  for (int y = 0; y < 12; ++y)
    for (int x = 2; x <= 12; ++x) EXPECT_EQ(image.pixel(x, y), image.pixel(14 - x, y)) << x << "," << y;
  for (int y = 1; y <= 9; ++y) EXPECT_EQ(image.pixel(7, y), kInk) << y;
  for (int x = 2; x <= 12; ++x) EXPECT_EQ(image.pixel(x, 5), kInk) << x;
  EXPECT_EQ(image.pixel(7, 0), kWhite);
  EXPECT_EQ(image.pixel(13, 5), kWhite);
  EXPECT_EQ(image.pixel(2, 1), kWhite);
}

TEST(Canvas, OutlineSurroundsTheFigureSideBySide) {
  QImage image = White(7, 7);
  Canvas c(image, 0, 0, 7, 7);
  // Box includes its far corner: 2,2 to 3,2 is two pixels. The outline takes only side neighbours,
  // so 1,1 stays white.
  c.Box(2, 2, 3, 2, kInk);
  c.Outline(kLine);
  const std::vector<QPoint> expected{{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3}, {3, 3}};
  EXPECT_EQ(Inked(image, kLine), expected);
  EXPECT_EQ(Inked(image, kInk).size(), 2u);
}

TEST(Canvas, StampPaintsLettersWithTheirInksAndSkipsTheRest) {
  QImage image = White(6, 4);
  Canvas c(image, 1, 1, 5, 3);
  c.Stamp(0, 0, {"a.b", ".a"}, {{'a', kInk}, {'b', kLine}});
  EXPECT_EQ(Inked(image, kInk), (std::vector<QPoint>{{1, 1}, {2, 2}}));
  EXPECT_EQ(Inked(image, kLine), (std::vector<QPoint>{{3, 1}}));
}

TEST(Canvas, NoiseRepeatsForTheSameArgumentsAndSpreadsOver0To255) {
  int low = 0, high = 0;
  for (int i = 0; i < 1000; ++i) {
    const int n = Noise(i % 37, i / 37, 5);
    ASSERT_EQ(n, Noise(i % 37, i / 37, 5));
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 255);
    low += n < 128;
    high += n >= 128;
  }
  // About 500 of the 1000 values should fall in each half; 400 leaves room for chance unevenness.
  EXPECT_GT(low, 400);
  EXPECT_GT(high, 400);
}

}  // namespace
}  // namespace vald::art
