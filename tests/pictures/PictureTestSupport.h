// What the picture tests share: the colours the pictures are drawn on, and a
// picture of one colour.
#pragma once

#include <QImage>

namespace vald::test {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;

inline QImage Filled(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace vald::test
