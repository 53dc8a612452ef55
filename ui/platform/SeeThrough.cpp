#include "ui/platform/SeeThrough.h"

namespace vald {
namespace {

constexpr QRgb kColourBits = 0x00FFFFFF;

}  // namespace

QRgb SeeThroughColour(const QImage& picture) { return picture.pixel(0, picture.height() - 1); }

QImage WithSeeThrough(const QImage& picture) {
  QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = SeeThroughColour(picture) & kColourBits;
  for (int y = 0; y < shown.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      if ((line[x] & kColourBits) == key) line[x] = key;  // alpha 0: fully transparent
    }
  }
  return shown;
}

}  // namespace vald
