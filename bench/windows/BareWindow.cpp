#include "BareWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include "ui/platform/WindowFont.h"

namespace vald::bench {

namespace {

// A figure on a fully transparent background, as a fighter shows on the window.
QImage Pose(QColor colour, int reach) {
  QImage pose(48, 48, QImage::Format_ARGB32_Premultiplied);
  pose.fill(Qt::transparent);
  QPainter painter(&pose);
  painter.fillRect(12, 8, 20, 36, colour);
  painter.fillRect(32, 12, reach, 4, Qt::darkGray);
  return pose;
}

}  // namespace

BarePicture::BarePicture(QWidget* parent) : QWidget(parent) {}

void BarePicture::SetImage(const QImage& image) {
  image_ = image;
  update();
}

void BarePicture::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, image_); }

BareWindow::BareWindow(int moments) : poses_{Pose(Qt::gray, 6), Pose(Qt::darkRed, 14)} {
  setWindowTitle(QStringLiteral("Bare window"));
  setFixedSize(440, 233);
  // The label's text is laid out in the game's font, which costs what the game's does.
  setFont(WindowFont());
  setAutoFillBackground(true);
  for (int side = 0; side < 2; ++side) {
    pictures_[side] = new BarePicture(this);
    pictures_[side]->setGeometry(64 + 192 * side, 32, 48, 48);
  }
  label_ = new QLabel(this);
  label_->setGeometry(160, 216, 270, 12);
  if (moments == 3) {
    values_ = new QLabel(this);
    values_->setGeometry(64, 100, 40, 12);
  }
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &BareWindow::Tick);
}

void BareWindow::SetRunning(bool on) {
  if (on) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

void BareWindow::Tick() {
  timer_.stop();
  ++ticks_;
  const QImage& pose = poses_[ticks_ % 2];
  for (BarePicture* picture : pictures_) picture->SetImage(pose);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // With three moments, the action: one fighter strikes as the status line changes.
  if (values_ != nullptr) pictures_[0]->SetImage(poses_[(ticks_ + 1) % 2]);
  label_->setText(QStringLiteral("1 Hit 2, HP-%1").arg(ticks_ % 100));
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (values_ != nullptr) values_->setText(QString::number(ticks_ % 1000));
  timer_.start();
}

}  // namespace vald::bench
