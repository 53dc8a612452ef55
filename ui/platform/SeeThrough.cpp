#include "ui/platform/SeeThrough.h"

#include "frontend/SeeThrough.h"

namespace vald {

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
  PutWithSeeThrough(PixelsOf(source), PixelsOf(shown));
  return shown;
}

}  // namespace vald
