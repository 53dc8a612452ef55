// How many actions per second the real window performs at a given speed, next to
// two floors: bare Qt windows doing only the visible work of a tick (BareWindow),
// in two moments and in the three a battle's tick shows. The three take turns in
// the same run, a few rounds per speed, each round starting with the next one, so
// that a busy machine slows all alike; each round prints the rates, the game
// against each floor, the floors against each other and the processor time each
// used per tick; the medians, the ratios' spreads and the processor use follow.
//
//   valdrim-timer-rate [--rounds N] [--paints] [SECONDS] [SPEED ...]
//       (default: 3 rounds of 3 seconds each, speeds 1 and 250)
//
// --paints also prints the paint events per tick, by widget. On a desktop it
// shows the three windows; QT_QPA_PLATFORM=offscreen measures without a display.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BareWindow.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/windows/DigitDialog.h"
#include "ui/windows/MainWindow.h"
// The measured battle is one whose fighters cannot fall, as no player can make.
#include "../../tests/GameTestAccess.h"

namespace {

struct Options {
  int rounds = 3;
  int seconds = 3;
  bool paints = false;
  std::vector<int> speeds;
};

bool ParsePositive(const char* text, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < 1 || parsed > 1'000'000) return false;
  value = static_cast<int>(parsed);
  return true;
}

bool ParseOptions(int argc, char* argv[], Options& options) {
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; ++i) {
    const std::string flag = argv[i];
    if (flag == "--paints") {
      options.paints = true;
    } else if (flag == "--rounds" && i + 1 < argc && ParsePositive(argv[i + 1], options.rounds)) {
      ++i;
    } else {
      return false;
    }
  }
  if (i < argc && !ParsePositive(argv[i++], options.seconds)) return false;
  for (; i < argc; ++i) {
    int speed = 0;
    if (!ParsePositive(argv[i], speed) || speed > 1000) return false;
    options.speeds.push_back(speed);
  }
  if (options.speeds.empty()) options.speeds = {1, 250};
  return true;
}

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

// Counts the paint events of every widget, by class and object name.
class PaintCounter : public QObject {
 public:
  std::map<std::string, long> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      std::string name = watched->metaObject()->className();
      if (!watched->objectName().isEmpty()) name.append(" ").append(watched->objectName().toStdString());
      ++paints[name];
    }
    return false;
  }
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

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Sample {
  double rate = 0;     // ticks per second
  double cpu = 0;      // processor time over wall time, in per cent
  double cpuTick = 0;  // processor time per tick, in microseconds
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class Measurement {
 public:
  Measurement(const Options& options, PaintCounter* paints) : options_(options), paints_(paints) {}

  // Runs one side for the set time: start(), a short settling, the count, stop().
  template <typename Start, typename Stop, typename Ticks>
  Sample Run(const char* who, Start start, Stop stop, Ticks ticks) {
    start();
    Wait(300);
    if (paints_ != nullptr) paints_->paints.clear();
    const long before = ticks();
    const double cpuBefore = ProcessorSeconds();
    QElapsedTimer elapsed;
    elapsed.start();
    Wait(options_.seconds * 1000);
    const double wall = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
    const double cpu = ProcessorSeconds() - cpuBefore;
    const long count = ticks() - before;
    stop();
    if (paints_ != nullptr) PrintPaints(who, count);
    return {static_cast<double>(count) / wall, 100.0 * cpu / wall, 1e6 * cpu / static_cast<double>(std::max(1L, count))};
  }

 private:
  void PrintPaints(const char* who, long ticks) {
    std::printf("  paints per tick, %s:", who);
    for (const auto& [name, count] : paints_->paints) {
      std::printf(" %s %.2f;", name.c_str(), static_cast<double>(count) / static_cast<double>(std::max(1L, ticks)));
    }
    std::printf("\n");
  }

  const Options& options_;
  PaintCounter* paints_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: valdrim-timer-rate [--rounds N] [--paints] [SECONDS] [SPEED 1-1000 ...]\n");
    return 2;
  }

  vald::SetMessageBoxAnswerer([](QMessageBox& box) { box.accept(); });
  vald::UtcClock clock;
  vald::MainWindow main(clock, vald::Language::English);
  PressOkOnShow pressOk;
  main.digitDialog().installEventFilter(&pressOk);
  main.show();
  vald::bench::BareWindow bare(2);
  bare.move(0, 0);
  bare.show();
  vald::bench::BareWindow bare3(3);
  bare3.move(0, 280);
  bare3.show();

  auto* speed = main.findChild<QLineEdit*>(QStringLiteral("Speed"));
  auto* start = main.findChild<QPushButton*>(QStringLiteral("Start"));
  TickCounter counter(*main.findChild<QTimer*>(QStringLiteral("ActionTimer")));
  // One battle whose fighters cannot fall in the time measured, paused between turns.
  start->click();
  vald::Game& rules = vald::SessionTestAccess::GameOf(main.session());
  for (vald::TFighter& f : vald::StateOf(rules).Fighters) f.HP = f.MaxHP = 1'000'000'000;
  start->click();

  PaintCounter paints;
  if (options.paints) qApp->installEventFilter(&paints);
  Measurement measurement(options, options.paints ? &paints : nullptr);

  // The game and the two floors take turns, each round starting with the next one.
  struct Side {
    const char* name;
    std::function<void()> start, stop;
    std::function<long()> ticks;
    std::vector<double> rates{}, cpus{}, cpuTicks{};
  };
  const auto bareSide = [](const char* name, vald::bench::BareWindow& window) {
    return Side{name, [&window] { window.SetRunning(true); }, [&window] { window.SetRunning(false); },
                [&window] { return window.ticks(); }};
  };
  std::printf("Rates in ticks a second; floor: two moments a tick, floor3: three, as a battle's tick shows.\n");
  std::printf("%-6s %-7s %8s %8s %8s %11s %12s %12s %23s\n", "speed", "round", "game/s", "floor/s", "floor3/s",
              "game/floor", "game/floor3", "floor3/floor", "cpu us/tick game,f,f3");
  for (const int ms : options.speeds) {
    speed->setText(QString::number(ms));
    bare.SetInterval(ms);
    bare3.SetInterval(ms);
    std::array<Side, 3> sides{
        Side{"game", [&] { start->click(); }, [&] { start->click(); }, [&] { return counter.ticks; }},
        bareSide("floor", bare),
        bareSide("floor3", bare3),
    };
    std::vector<double> ratios, ratios3, floorRatios;
    for (int round = 1; round <= options.rounds; ++round) {
      for (size_t i = 0; i < sides.size(); ++i) {
        Side& side = sides[(static_cast<size_t>(round) - 1 + i) % sides.size()];
        const Sample sample = measurement.Run(side.name, side.start, side.stop, side.ticks);
        side.rates.push_back(sample.rate);
        side.cpus.push_back(sample.cpu);
        side.cpuTicks.push_back(sample.cpuTick);
      }
      const auto& [game, floor, floor3] = sides;
      ratios.push_back(game.rates.back() / floor.rates.back());
      ratios3.push_back(game.rates.back() / floor3.rates.back());
      floorRatios.push_back(floor3.rates.back() / floor.rates.back());
      std::printf("%-6d %-7d %8.1f %8.1f %8.1f %11.3f %12.3f %12.3f %11.0f,%4.0f,%4.0f\n", ms, round,
                  game.rates.back(), floor.rates.back(), floor3.rates.back(), ratios.back(), ratios3.back(),
                  floorRatios.back(), game.cpuTicks.back(), floor.cpuTicks.back(), floor3.cpuTicks.back());
    }
    const auto& [game, floor, floor3] = sides;
    std::printf("%-6d %-7s %8.1f %8.1f %8.1f %11.3f %12.3f %12.3f %11.0f,%4.0f,%4.0f\n", ms, "median",
                Median(game.rates), Median(floor.rates), Median(floor3.rates), Median(ratios), Median(ratios3),
                Median(floorRatios), Median(game.cpuTicks), Median(floor.cpuTicks), Median(floor3.cpuTicks));
    auto spread = [](const std::vector<double>& values) {
      const auto [low, high] = std::minmax_element(values.begin(), values.end());
      return std::make_pair(*low, *high);
    };
    const auto [low, high] = spread(ratios);
    const auto [low3, high3] = spread(ratios3);
    const auto [floorLow, floorHigh] = spread(floorRatios);
    std::printf("%-6d %-7s %26s %5.3f-%5.3f  %5.3f-%5.3f  %5.3f-%5.3f\n", ms, "spread", "", low, high, low3, high3,
                floorLow, floorHigh);
    std::printf("%-6d %-7s processor use, per cent: game %.2f, floor %.2f, floor3 %.2f\n", ms, "median",
                Median(game.cpus), Median(floor.cpus), Median(floor3.cpus));
    std::fflush(stdout);
  }
  return 0;
}
