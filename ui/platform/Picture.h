// A picture control: shows its picture at natural size from the top-left corner,
// clipped to the control's size.
#pragma once

#include <QImage>
#include <QWidget>

namespace vald {

class Picture : public QWidget {
 public:
  explicit Picture(QWidget* parent);

  // Draw into it, then call PictureChanged(), which repaints the control if any
  // pixel differs from what it shows. Null until something is drawn or set.
  QImage& picture() { return picture_; }
  const QImage& picture() const { return picture_; }
  void PictureChanged();
  void SetPicture(QImage picture);

  // With see-through on, every pixel of the picture's bottom-left colour shows
  // what lies behind the control.
  void SetSeeThrough(bool on);

  // With this on, the control paints every one of its pixels itself: its
  // see-through pixels show a copy of what lies behind it (the parent's background
  // and the controls below it), taken again whenever it moves, changes size or
  // palette. A new drawing then repaints the control alone, not what lies behind
  // it. For a control over a still background only: a change behind it shows once
  // the control next moves.
  void SetPaintsBackdrop(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowAnew();
  void TakeBackdropAnew();
  QImage Backdrop() const;

  QImage picture_;
  QImage drawn_;  // the picture as it was last shown
  QImage shown_;  // what the screen shows, made again only when the picture changes
  bool seeThrough_ = false;
  bool paintsBackdrop_ = false;
  QImage backdrop_;  // what lies behind the control, in device pixels; null until painted
  QImage composed_;  // the shown picture over the backdrop, where a pixel is a device pixel
};

}  // namespace vald
