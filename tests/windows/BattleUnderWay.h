// A battle under way in the real windows, for the tests of what a user can do
// inside a tick while the window processes its messages.
#pragma once

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace vald::test {

inline const std::vector<std::string> kDigits = {"0123456789", "9876543210", "5555555555", "1234512345"};

// A battle under way at speed 1, with its player and boxes answered.
struct Battle {
  Battle() : player(w.data, PlayDigits(kDigits)) {
    w.main.show();
    TypeSpeed(w, "1");
  }
  // Builds the fighters through the dialog; then gives them so many hit points
  // that the battle outlasts the test.
  void ClickStart() {
    QTest::mouseClick(start(), Qt::LeftButton);
    for (TFighter& f : w.game().state().Fighters) f.HP = f.MaxHP = 1'000'000;
  }
  QPushButton* start() { return w.Control<QPushButton>("Start"); }
  QTimer* timer() { return w.Control<QTimer>("ActionTimer"); }

  Windows w;
  BoxAnswerer answerer;
  DialogPlayer player;
};

// Runs the loop until the watched timer has passed `count` ticks to the window;
// the condition is looked at only between events, so the last tick has returned.
inline void RunTicks(TickWatch& watch, int count) { RunUntil([&] { return watch.ticks() >= count; }); }

// The loop has nothing left to do: every pending event handled.
inline void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace vald::test
