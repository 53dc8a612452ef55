/*
 * Draws the stat bar texture and the glass strip pixel by pixel through a Canvas covering the
 * whole image. The texture blends two colours by a mottled noise value, while the strip picks flat
 * colours by row and by a slanted streak pattern.
 */
#include <algorithm>

#include "ui/pictures/art/Art.h"
#include "ui/pictures/art/Canvas.h"

namespace vald::art {
namespace {

constexpr int kBarWidth = 150, kBarHeight = 12;
constexpr int kStripWidth = 437, kStripHeight = 11;
constexpr QRgb kPinkLight = qRgb(246, 172, 228);
constexpr QRgb kVioletDark = qRgb(170, 98, 196);
constexpr QRgb kBarBottom = qRgb(96, 36, 116);
constexpr QRgb kGlass = qRgb(164, 210, 244);
constexpr QRgb kGlassTop = qRgb(206, 234, 252);
constexpr QRgb kStreak = qRgb(226, 244, 255);
constexpr QRgb kGlassBottom = qRgb(62, 120, 190);
// The strip's ends slant inwards going down, so its bottom-left pixel is
// background and white stays its see-through colour.
constexpr int kSlant = 10;
constexpr int kStreakSpacing = 29;

// Integer blend from a at part 0 to b at part == whole, cut towards a: Mix(246, 170, 128, 255) is
// 246 - 38 = 208.
int Mix(int a, int b, int part, int whole) { return a + (b - a) * part / whole; }

QRgb Blend(QRgb a, QRgb b, int part, int whole) {
  return qRgb(Mix(qRed(a), qRed(b), part, whole), Mix(qGreen(a), qGreen(b), part, whole),
              Mix(qBlue(a), qBlue(b), part, whole));
}

// Smooth blotches: random values on a 5-pixel grid, blended between corners.
int Mottle(int x, int y) {
  constexpr int kGrid = 5;
  // Pixel x = 7 lies in cell 1, two fifths of the way from corner 1 to corner 2.
  const int gx = x / kGrid, gy = y / kGrid, fx = x % kGrid, fy = y % kGrid;
  const int top = Mix(Noise(gx, gy, 3), Noise(gx + 1, gy, 3), fx, kGrid);
  const int bottom = Mix(Noise(gx, gy + 1, 3), Noise(gx + 1, gy + 1, 3), fx, kGrid);
  const int smooth = Mix(top, bottom, fy, kGrid);
  // The grain adds -21 to 21; the clamp keeps the result a valid part of 255 for Blend.
  return std::clamp(smooth + (Noise(x, y, 4) - 128) / 6, 0, 255);
}

}  // namespace

QImage DrawProgress() {
  QImage image(kBarWidth, kBarHeight, QImage::Format_RGB32);
  Canvas c(image, 0, 0, kBarWidth, kBarHeight);
  // These rows and the bottom line together cover every pixel, so the new image needs no fill
  // first.
  for (int y = 0; y < kBarHeight - 1; ++y)
    for (int x = 0; x < kBarWidth; ++x) c.Dot(x, y, Blend(kPinkLight, kVioletDark, Mottle(x, y), 255));
  c.Box(0, kBarHeight - 1, kBarWidth - 1, kBarHeight - 1, kBarBottom);
  return image;
}

QImage DrawStrip() {
  QImage image(kStripWidth, kStripHeight, QImage::Format_RGB32);
  image.fill(kWhite);
  Canvas c(image, 0, 0, kStripWidth, kStripHeight);
  for (int y = 0; y < kStripHeight; ++y) {
    // Row 0 runs from x = 1 to 435 and row 10 from 11 to 425, so column 0 stays white throughout.
    const int left = y * kSlant / (kStripHeight - 1) + 1;
    const int right = kStripWidth - 1 - left;
    for (int x = left; x <= right; ++x) {
      // Streaks lean like "/", three pixels wide, repeating along the bar.
      const bool streak = (x + y) % kStreakSpacing < 3;
      QRgb colour = y < 2 ? kGlassTop : streak ? kStreak : kGlass;
      // Comes last so that the bottom edge also covers the streaks.
      if (y == kStripHeight - 1) colour = kGlassBottom;
      c.Dot(x, y, colour);
    }
  }
  return image;
}

}  // namespace vald::art
