#include "Picture.h"

#include <QPainter>

#include "Drawing.h"

namespace vald {

Picture::Picture(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Picture::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void Picture::SetSeeThrough(bool on) {
  seeThrough_ = on;
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  // Pixel art: on a high-density screen every pixel becomes a block, never a blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect target(QPoint(0, 0), picture_.size());
  painter.drawImage(target, seeThrough_ ? WithSeeThrough(picture_) : picture_);
}

}  // namespace vald
