/*
 * Draws the icon, a sword crossed with a staff, as a 16-colour indexed image. DrawIcon paints on a
 * white RGB image first, then copies it pixel by pixel, turning each colour into its position in
 * kPalette. White marks the background and comes out transparent, so the drawings must keep to the
 * palette's colours and cannot show white itself.
 */
#include <QList>
#include <algorithm>
#include <iterator>

#include "ui/pictures/art/Art.h"
#include "ui/pictures/art/Canvas.h"

namespace vald::art {
namespace {

// The icon keeps to the classic 16-colour palette; entry 0 is transparent and
// takes the place of white.
constexpr QRgb kTransparent = qRgba(0, 0, 0, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kMaroon = qRgb(128, 0, 0);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kPurple = qRgb(128, 0, 128);
constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kLime = qRgb(0, 255, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kFuchsia = qRgb(255, 0, 255);
constexpr QRgb kAqua = qRgb(0, 255, 255);
constexpr QRgb kPalette[16] = {kTransparent, kBlack, kMaroon, kGreen, kOlive, kNavy,  kPurple, kTeal,
                               kSilver,      kGrey,  kRed,    kLime,  kYellow, kBlue, kFuchsia, kAqua};

// A knight's sword crossed with a mage's staff.
void CrossedWeapons32(Canvas& c) {
  c.Line(28, 29, 9, 10, kOlive, 2);
  c.Line(27, 28, 10, 11, kYellow);
  c.ShadedEllipse(2, 2, 11, 11, {kLime, kGreen, kGreen});
  // The sword follows the staff so that it passes in front where they cross, near (15, 16). Teal
  // and silver then recolour the lower and upper edges of the aqua blade.
  c.Line(10, 21, 28, 3, kAqua, 3);
  c.Line(11, 21, 28, 4, kTeal);
  c.Line(10, 20, 27, 3, kSilver);
  c.Line(5, 18, 13, 26, kYellow, 2);
  c.Line(3, 28, 7, 24, kMaroon, 2);
  c.Outline(kBlack);
}

// The same at 16 pixels, placed by hand: halving the lines above loses the blade.
void CrossedWeapons16(Canvas& c) {
  c.Stamp(0, 0,
          {"................", "..lll.........a.", ".lslll.......at.", ".lllll......at..", ".lllgg.....at...",
           "..gggy....at....", "......y..at.....", "....y..yat......", ".....y.at.......", "......y..y......",
           ".....m.y..y.....", "....m...y..y....", "...m........y...", "..y..........y..", "..............o.",
           "................"},
          {{'l', kLime}, {'g', kGreen}, {'s', kSilver}, {'a', kAqua}, {'t', kTeal}, {'y', kYellow}, {'m', kMaroon},
           {'o', kOlive}});
  c.Outline(kBlack);
}

}  // namespace

QImage DrawIcon(int size) {
  QImage drawing(size, size, QImage::Format_RGB32);
  drawing.fill(kWhite);
  Canvas c(drawing, 0, 0, size, size);
  // Neither drawing scales: a size of 24 gets the 16-pixel one in its top left corner.
  if (size < 32) {
    CrossedWeapons16(c);
  } else {
    CrossedWeapons32(c);
  }
  QImage icon(size, size, QImage::Format_Indexed8);
  icon.setColorTable(QList<QRgb>(std::begin(kPalette), std::end(kPalette)));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb colour = drawing.pixel(x, y);
      // Black and the transparent entry differ only in alpha, and the full comparison keeps them
      // apart.
      const QRgb wanted = colour == kWhite ? kTransparent : colour;
      // A colour missing from the palette would give index 16, one past the last entry.
      const auto found = std::find(std::begin(kPalette), std::end(kPalette), wanted);
      icon.setPixel(x, y, static_cast<uint>(found - std::begin(kPalette)));
    }
  }
  return icon;
}

}  // namespace vald::art
