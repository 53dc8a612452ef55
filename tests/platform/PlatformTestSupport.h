// What the platform tests share: what a control shows.
#pragma once

#include <QImage>
#include <QWidget>

namespace vald::test {

// The control and its children rendered over `behind`, on a screen with `ratio`
// device pixels to a pixel.
inline QImage Shown(QWidget& control, int ratio, QRgb behind) {
  QImage screen(control.size() * ratio, QImage::Format_RGB32);
  screen.setDevicePixelRatio(ratio);
  screen.fill(behind);
  control.render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);
  return screen;
}

}  // namespace vald::test
