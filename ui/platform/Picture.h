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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowAnew();

  QImage picture_;
  QImage drawn_;  // the picture as it was last shown
  QImage shown_;  // what the screen shows, made again only when the picture changes
  bool seeThrough_ = false;
};

}  // namespace vald
