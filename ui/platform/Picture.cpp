#include "ui/platform/Picture.h"

#include <QPainter>

#include "ui/platform/SeeThrough.h"

namespace vald {

Picture::Picture(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Picture::PictureChanged() {
  // A drawing that left every pixel as it was (a fighter drawn standing again
  // after a miss) needs no repaint.
  if (picture_ == drawn_) return;
  drawn_ = picture_;
  ShowAnew();
}

void Picture::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  PictureChanged();
}

void Picture::SetSeeThrough(bool on) {
  seeThrough_ = on;
  ShowAnew();
}

void Picture::ShowAnew() {
  shown_ = QImage();
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  // Pixel art: on a high-density screen every pixel becomes a block, never a blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (shown_.isNull()) shown_ = seeThrough_ ? WithSeeThrough(picture_) : picture_;
  painter.drawImage(QRect(QPoint(0, 0), shown_.size()), shown_);
}

}  // namespace vald
