// A replay's own window, opened from the game's window: a main window of its own,
// with its own session, digit dialog and clock, in the game's language, which
// closes alone. Once the replay has ended, Start there begins a game of the
// player's own.
#pragma once

#include "core/Random.h"
#include "ui/windows/MainWindow.h"

namespace vald {

struct MainWindow::ReplayWindow {
  explicit ReplayWindow(Language language) : window(clock, language, Closing::ClosesWindow) {}

  UtcClock clock;
  MainWindow window;
};

}  // namespace vald
