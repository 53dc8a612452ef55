// How many actions per second the real window performs at a given speed: the
// timer, the tick's message processing and the repaints together. It runs one
// battle whose fighters cannot fall, for a few seconds per speed, and prints the
// measured rate next to the rate the speed asks for.
//
//   valdrim-timer-rate [SECONDS] [SPEED ...]     (default: 3 seconds, speeds 1 and 250)
//
// On a desktop it shows the window; QT_QPA_PLATFORM=offscreen measures without one.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "ui/windows/Data.h"
#include "ui/windows/Main.h"
#include "ui/platform/MessageBoxes.h"

namespace {

// Counts the ticks of the action timer as they reach the window.
class TickCounter : public QObject {
 public:
  explicit TickCounter(QTimer& timer) : timer_(timer) { timer_.installEventFilter(this); }
  long ticks = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &timer_ && event->type() == QEvent::Timer) ++ticks;
    return false;
  }

 private:
  QTimer& timer_;
};

// The digit dialog, answered with OK as soon as it shows.
class PressOkOnShow : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* dialog = static_cast<QDialog*>(watched);
      QTimer::singleShot(0, dialog, [dialog] { dialog->findChild<QPushButton*>(QStringLiteral("OK"))->click(); });
    }
    return false;
  }
};

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<int> speeds;
  for (int i = 2; i < argc; ++i) speeds.push_back(std::atoi(argv[i]));
  if (speeds.empty()) speeds = {1, 250};

  vald::SetMessageBoxAnswerer([](QMessageBox& box) { box.accept(); });
  vald::UtcClock clock;
  vald::TValdMain main(clock, vald::Language::English);
  vald::TValdData data(main.game(), &main);
  main.SetDigitDialog(data);
  PressOkOnShow pressOk;
  data.installEventFilter(&pressOk);
  main.show();

  auto* speed = main.findChild<QLineEdit*>(QStringLiteral("Speed"));
  TickCounter counter(*main.findChild<QTimer*>(QStringLiteral("ActionTimer")));
  main.findChild<QPushButton*>(QStringLiteral("Start"))->click();
  for (vald::TFighter& f : main.game().state().Fighters) f.HP = f.MaxHP = 1'000'000'000;

  std::printf("%-8s %12s %12s\n", "speed", "asked/s", "measured/s");
  for (const int ms : speeds) {
    speed->setText(QString::number(ms));
    Wait(300);  // let the new interval settle in
    const long before = counter.ticks;
    QElapsedTimer elapsed;
    elapsed.start();
    Wait(seconds * 1000);
    const double rate = static_cast<double>(counter.ticks - before) * 1000.0 / static_cast<double>(elapsed.elapsed());
    std::printf("%-8d %12.1f %12.1f\n", ms, 1000.0 / ms, rate);
  }
  return 0;
}
