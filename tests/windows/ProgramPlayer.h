// Plays the whole program, from its first box, for the start-up and exit tests.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <functional>

#include "UiTestSupport.h"

namespace vald::test {

// Plays the program's windows as they appear: act on the main window once it
// shows, and answer the digit dialog with OK.
class Player : public QObject {
 public:
  explicit Player(std::function<void(MainWindow&)> onMain) : onMain_(std::move(onMain)) { qApp->installEventFilter(this); }
  QString startCaption;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    if (auto* main = qobject_cast<MainWindow*>(watched)) {
      startCaption = main->findChild<QPushButton*>(QStringLiteral("Start"))->text();
      QTimer::singleShot(0, main, [this, main] { onMain_(*main); });
    }
    if (auto* dialog = qobject_cast<DigitDialog*>(watched)) QTimer::singleShot(0, dialog, [dialog] { PressOK(*dialog); });
    return false;
  }

 private:
  std::function<void(MainWindow&)> onMain_;
};

}  // namespace vald::test
