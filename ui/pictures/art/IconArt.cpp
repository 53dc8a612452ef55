#include <QList>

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

// A knight's sword crossed with a mage's staff, drawn at 32 pixels and scaled by half for 16.
void CrossedWeapons(Canvas& c, int half) {
  const auto s = [half](int v) { return half ? v / 2 : v; };
  const int pen = half ? 1 : 2;
  c.Line(s(28), s(29), s(9), s(10), kOlive, pen);
  c.Line(s(27), s(28), s(10), s(11), kYellow);
  c.ShadedEllipse(s(2), s(2), s(11), s(11), {kLime, kGreen, kGreen});
  c.Line(s(10), s(21), s(28), s(3), kAqua, pen + 1);
  c.Line(s(11), s(21), s(28), s(4), kTeal);
  c.Line(s(10), s(20), s(27), s(3), kSilver);
  c.Line(s(5), s(18), s(13), s(26), kYellow, pen);
  c.Line(s(3), s(28), s(7), s(24), kMaroon, pen);
  c.Outline(kBlack);
}

}  // namespace

QImage DrawIcon(int size) {
  QImage drawing(size, size, QImage::Format_RGB32);
  drawing.fill(kWhite);
  Canvas c(drawing, 0, 0, size, size);
  CrossedWeapons(c, size < 32);
  QImage icon(size, size, QImage::Format_Indexed8);
  icon.setColorTable(QList<QRgb>(std::begin(kPalette), std::end(kPalette)));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb colour = drawing.pixel(x, y);
      const QRgb wanted = colour == kWhite ? kTransparent : colour;
      const auto found = std::find(std::begin(kPalette), std::end(kPalette), wanted);
      icon.setPixel(x, y, static_cast<uint>(found - std::begin(kPalette)));
    }
  }
  return icon;
}

}  // namespace vald::art
