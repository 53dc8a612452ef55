#include "ui/platform/Picture.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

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

void Picture::SetPaintsBackdrop(bool on) {
  paintsBackdrop_ = on;
  setAttribute(Qt::WA_OpaquePaintEvent, on);
  TakeBackdropAnew();
}

void Picture::TakeBackdropAnew() {
  backdrop_ = QImage();
  composed_ = QImage();
  // Moved by Qt's own copy of its old pixels, the control would keep the backdrop
  // of where it was.
  if (paintsBackdrop_) update();
}

void Picture::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  TakeBackdropAnew();
}

void Picture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  TakeBackdropAnew();
}

void Picture::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) TakeBackdropAnew();
}

QImage Picture::Backdrop() const {
  const qreal ratio = devicePixelRatioF();
  QImage backdrop(qCeil(width() * ratio), qCeil(height() * ratio), QImage::Format_ARGB32_Premultiplied);
  backdrop.setDevicePixelRatio(ratio);
  backdrop.fill(Qt::transparent);
  QWidget* parent = parentWidget();
  if (parent == nullptr) return backdrop;
  const QRect here = geometry();
  parent->render(&backdrop, QPoint(), QRegion(here), QWidget::DrawWindowBackground);
  // The parent's children run from the bottom of the stack to its top.
  for (QObject* object : parent->children()) {
    if (object == this) break;
    auto* below = qobject_cast<QWidget*>(object);
    if (below == nullptr || below->isWindow() || !below->isVisibleTo(parent)) continue;
    if (!below->geometry().intersects(here)) continue;
    QWidget::RenderFlags flags = QWidget::DrawChildren;
    if (below->autoFillBackground()) flags |= QWidget::DrawWindowBackground;
    // Qt renders a region with the top-left of its bounding rectangle at the offset given.
    const QRect part = here.translated(-below->pos()) & below->rect();
    below->render(&backdrop, part.topLeft() + below->pos() - pos(), QRegion(part), flags);
  }
  return backdrop;
}

void Picture::ShowAnew() {
  shown_ = QImage();
  composed_ = QImage();
  update();
}

void Picture::paintEvent(QPaintEvent*) {
  if (paintsBackdrop_ && (backdrop_.isNull() || backdrop_.devicePixelRatio() != devicePixelRatioF())) {
    backdrop_ = Backdrop();
    composed_ = QImage();
  }
  if (picture_.isNull() && !paintsBackdrop_) return;
  QPainter painter(this);
  // Pixel art: on a high-density screen every pixel becomes a block, never a blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (paintsBackdrop_) {
    // A fighter on an ordinary screen: one copy of the picture already over its
    // backdrop, instead of the backdrop and then the picture blended over it.
    if (!picture_.isNull() && seeThrough_ && backdrop_.devicePixelRatio() == 1) {
      if (composed_.isNull()) composed_ = WithSeeThroughOver(picture_, backdrop_);
      painter.drawImage(QPoint(0, 0), composed_);
      return;
    }
    painter.drawImage(QPoint(0, 0), backdrop_);
    if (picture_.isNull()) return;
  }
  if (shown_.isNull()) shown_ = seeThrough_ ? WithSeeThrough(picture_) : picture_;
  painter.drawImage(QRect(QPoint(0, 0), shown_.size()), shown_);
}

}  // namespace vald
