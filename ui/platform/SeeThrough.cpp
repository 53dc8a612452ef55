#include "ui/platform/SeeThrough.h"

#include <algorithm>

namespace vald {
namespace {

constexpr QRgb kColourBits = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

}  // namespace

QRgb SeeThroughColour(const QImage& picture) { return picture.pixel(0, picture.height() - 1); }

QImage WithSeeThrough(const QImage& picture) {
  // Over nothing, the see-through pixels stay fully transparent.
  QImage clear(picture.size(), QImage::Format_ARGB32_Premultiplied);
  clear.fill(Qt::transparent);
  return WithSeeThroughOver(picture, clear);
}

QImage WithSeeThroughOver(const QImage& picture, const QImage& backdrop) {
  // A picture already in RGB32 is shared, not copied.
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  QImage shown = backdrop.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRgb key = SeeThroughColour(source) & kColourBits;
  const int width = std::min(source.width(), shown.width());
  const int height = std::min(source.height(), shown.height());
  // Row addresses from one access each: every scanLine() call checks for sharing.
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
