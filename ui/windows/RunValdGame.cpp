#include "ui/windows/RunValdGame.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <memory>

#include "core/Random.h"
#include "ui/platform/KeptChampionsFile.h"
#include "ui/windows/ChampionKeeping.h"
#include "ui/windows/ChooseLanguage.h"
#include "ui/windows/CommandLine.h"
#include "ui/windows/MainWindow.h"

namespace vald {

int RunValdGame() {
  // The main window ends the program itself when it is closed, whatever is open.
  QApplication::setQuitOnLastWindowClosed(false);
  CommandLine line = ReadCommandLine(QCoreApplication::arguments());
  const Language language = ChooseLanguage();
  // --no-keep hands the session no shelf: nothing is read or kept.
  std::unique_ptr<ChampionKeeping> keeping;
  if (line.keep) keeping = std::make_unique<ChampionKeeping>(KeptChampionsPath(QProcessEnvironment::systemEnvironment()));
  UtcClock clock;
  MainWindow mainWindow(clock, language);
  mainWindow.show();
  mainWindow.Attach(keeping.get());
  // A replay keeps nothing: its winners are the player's who shared it.
  if (line.replay) mainWindow.session().PlayReplay(std::move(*line.replay));
  // A code that does not read is said once in a box; the game then plays as always.
  if (line.challenge) mainWindow.session().Challenge(line.challenge->toStdString());
  return QApplication::exec();
}

}  // namespace vald
