// Up-down arrows attached to an edit box that shows their value.
#pragma once

#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace vald {

class UpDown : public QWidget {
  Q_OBJECT

 public:
  // Writes value into buddy. The Up and Down keys in buddy step like the arrows.
  UpDown(QLineEdit* buddy, int minimum, int maximum, int value, QWidget* parent);

  // The value, read back from the buddy's text: a whole number within the range
  // becomes the value; any other text leaves the last one.
  int Position();
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

  // One step up (+1) or down (-1), stopping at the ends: Changing first, then the
  // new value goes into the buddy.
  void Step(int direction);

 signals:
  // Before a step moves the value.
  void Changing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLineEdit* buddy_;
  QToolButton* up_;
  QToolButton* down_;
  int minimum_;
  int maximum_;
  int value_;
};

}  // namespace vald
