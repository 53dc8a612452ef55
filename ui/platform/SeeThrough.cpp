#include "ui/platform/SeeThrough.h"

namespace vald {
namespace {

constexpr QRgb kColourBits = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

}  // namespace

QRgb SeeThroughColour(const QImage& picture) { return picture.pixel(0, picture.height() - 1); }

QImage WithSeeThrough(const QImage& picture) {
  const QImage source = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  // Premultiplied, the format the screen blends fastest: an opaque pixel keeps its
  // colour, a transparent one is all zero.
  QImage shown(source.size(), QImage::Format_ARGB32_Premultiplied);
  const QRgb key = SeeThroughColour(source) & kColourBits;
  const int width = source.width();
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    QRgb* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb colour = in[x] & kColourBits;
      out[x] = colour == key ? 0 : colour | kOpaque;
    }
  }
  return shown;
}

}  // namespace vald
