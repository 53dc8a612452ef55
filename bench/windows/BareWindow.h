// The floor the game's tick is measured against: a bare Qt window that does per
// tick only what any window showing the battle must do, and nothing of the game.
// Each tick switches its precise timer off, changes two 48 x 48 see-through
// pictures and one label, processes messages twice and switches the timer on.
//
// A battle's tick shows three moments: the fighters standing, the action (the
// attacker's new pose) with its status line, and the new values, which show as
// the tick returns to the event loop. With three moments the bare window shows
// them too: before its second processing one picture changes again with the
// label, and after it a second label changes.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;

namespace vald::bench {

// A widget that paints one image at its top-left corner.
class BarePicture : public QWidget {
 public:
  explicit BarePicture(QWidget* parent);
  void SetImage(const QImage& image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

class BareWindow : public QWidget {
 public:
  // 2 or 3 moments a tick.
  explicit BareWindow(int moments = 2);

  QTimer& timer() { return timer_; }
  void SetInterval(int ms) { timer_.setInterval(ms); }
  void SetRunning(bool on);
  long ticks() const { return ticks_; }

 private:
  void Tick();

  QTimer timer_;
  // Two poses that the pictures take in turn, made once.
  std::array<QImage, 2> poses_;
  std::array<BarePicture*, 2> pictures_{};
  QLabel* label_;
  QLabel* values_ = nullptr;  // with three moments
  long ticks_ = 0;
};

}  // namespace vald::bench
