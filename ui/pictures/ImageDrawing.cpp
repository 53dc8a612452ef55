/*
 * Carries the plain-pixel drawing operations over to QImage. Each function that draws into a
 * picture first brings it to RGB32, then hands pixel views of the picture and of the sheet to the
 * overload of the same name.
 */
#include "ui/pictures/ImageDrawing.h"

#include <algorithm>

namespace vald {
namespace {

// Pictures loaded in another format are drawn from an RGB32 copy; one in RGB32
// is shared, not copied.
QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

QImage ToImage(ConstPixelBuffer pixels) {
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  const PixelBuffer to = PixelsOf(image);
  // Goes row by row through Row on both sides, so neither buffer has to be one unbroken block.
  for (int y = 0; y < pixels.height; ++y) std::copy_n(pixels.Row(y), pixels.width, to.Row(y));
  return image;
}

QImage NewFighterImage() { return ToImage(NewFighterPicture().view()); }

void CopyPose(QImage& picture, const QImage& all, int side, int pose, int fighterClass) {
  if (picture.format() != QImage::Format_RGB32) picture = Rgb32(picture);
  // The converted sheet is a temporary that lives until the call returns, as long as the view into
  // it is used.
  CopyPose(PixelsOf(picture), PixelsOf(Rgb32(all)), side, pose, fighterClass);
}

void AndEffect(QImage& picture, const QImage& images, int cell) {
  if (picture.format() != QImage::Format_RGB32) picture = Rgb32(picture);
  AndEffect(PixelsOf(picture), PixelsOf(Rgb32(images)), cell);
}

void CopyGrave(QImage& picture, const QImage& images) {
  if (picture.format() != QImage::Format_RGB32) picture = Rgb32(picture);
  CopyGrave(PixelsOf(picture), PixelsOf(Rgb32(images)));
}

QImage MakeStatBarImage(const QImage& progress) { return ToImage(MakeStatBar(PixelsOf(Rgb32(progress))).view()); }

}  // namespace vald
