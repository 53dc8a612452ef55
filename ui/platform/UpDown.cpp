/*
 * Steps a whole number shown in an edit box, by two arrow buttons or by the Up and Down keys. The
 * text leads: a step announces itself with Changing, reads the text back through Position, moves
 * by one within the range and writes the result.
 */
#include "ui/platform/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

namespace vald {

namespace {

QToolButton* NewArrow(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  // A click on an arrow leaves the keyboard focus where it was, such as in the edit box.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, int value, QWidget* parent)
    : QWidget(parent),
      buddy_(buddy),
      up_(NewArrow(Qt::UpArrow, this)),
      down_(NewArrow(Qt::DownArrow, this)),
      minimum_(minimum),
      maximum_(maximum),
      value_(value) {
  setFocusPolicy(Qt::NoFocus);
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  buddy_->setText(QString::number(value_));
  buddy_->installEventFilter(this);
}

int UpDown::Position() {
  bool ok = false;
  const int typed = buddy_->text().toInt(&ok);
  if (ok && typed >= minimum_ && typed <= maximum_) value_ = typed;
  return value_;
}

void UpDown::Step(int direction) {
  emit Changing();
  const int next = std::clamp(Position() + direction, minimum_, maximum_);
  // At an end of the range the text is still rewritten when it is spelled differently: with a
  // maximum of 7, stepping up from "007" gives "7".
  if (next == value_ && buddy_->text() == QString::number(value_)) return;
  value_ = next;
  buddy_->setText(QString::number(value_));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? +1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  // The lower arrow takes the odd pixel: a height of 21 is split into 10 and 11.
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace vald
