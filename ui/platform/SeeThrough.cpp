#include "ui/platform/SeeThrough.h"

#include <algorithm>

namespace vald {
namespace {

constexpr QRgb kColourBits = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

QImage AsRgb32(const QImage& picture) {
  return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QRgb SeeThroughColour(const QImage& picture) { return picture.pixel(0, picture.height() - 1); }

QImage WithSeeThrough(const QImage& picture) {
  const QImage source = AsRgb32(picture);
  // Premultiplied, the format the screen blends fastest: an opaque pixel keeps its
  // colour, a transparent one is all zero.
  QImage shown(source.size(), QImage::Format_ARGB32_Premultiplied);
  const QRgb key = SeeThroughColour(source) & kColourBits;
  const int width = source.width();
  // Row addresses from one access each: every scanLine() call checks for sharing.
  const uchar* inBits = source.constBits();
  uchar* outBits = shown.bits();
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(inBits + y * source.bytesPerLine());
    QRgb* out = reinterpret_cast<QRgb*>(outBits + y * shown.bytesPerLine());
    for (int x = 0; x < width; ++x) {
      const QRgb colour = in[x] & kColourBits;
      out[x] = colour == key ? 0 : colour | kOpaque;
    }
  }
  return shown;
}

QImage WithSeeThroughOver(const QImage& picture, const QImage& backdrop) {
  const QImage source = AsRgb32(picture);
  QImage shown = backdrop.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRgb key = SeeThroughColour(source) & kColourBits;
  const int width = std::min(source.width(), shown.width());
  const int height = std::min(source.height(), shown.height());
  const uchar* inBits = source.constBits();
  uchar* outBits = shown.bits();
  for (int y = 0; y < height; ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(inBits + y * source.bytesPerLine());
    QRgb* out = reinterpret_cast<QRgb*>(outBits + y * shown.bytesPerLine());
    for (int x = 0; x < width; ++x) {
      const QRgb colour = in[x] & kColourBits;
      out[x] = colour == key ? out[x] : colour | kOpaque;
    }
  }
  return shown;
}

}  // namespace vald
