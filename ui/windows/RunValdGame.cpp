#include "ui/windows/RunValdGame.h"

#include <QApplication>
#include <QProcessEnvironment>

#include "core/Random.h"
#include "text/ShareTexts.h"
#include "ui/platform/KeptChampionsFile.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/windows/ChampionKeeping.h"
#include "ui/windows/ChooseLanguage.h"
#include "ui/windows/CommandLine.h"
#include "ui/windows/DigitDialog.h"
#include "ui/windows/MainWindow.h"

namespace vald {

int RunValdGame() {
  // The main window ends the program itself when it is closed, whatever is open.
  QApplication::setQuitOnLastWindowClosed(false);
  const CommandLine line = ReadCommandLine(QCoreApplication::arguments());
  const Language language = ChooseLanguage();
  UtcClock clock;
  MainWindow mainWindow(clock, language);
  DigitDialog digitDialog(mainWindow.game(), &mainWindow);
  mainWindow.SetDigitDialog(digitDialog);
  // A replay keeps nothing: its winners are the player's who shared it.
  const bool keep = line.keep && !line.replay;
  ChampionKeeping keeping(keep ? KeptChampionsPath(QProcessEnvironment::systemEnvironment()) : QString());
  mainWindow.SetChampionKeeping(&keeping);
  digitDialog.SetChampionKeeping(&keeping);
  mainWindow.show();
  const QString setAside = keeping.Load();
  if (!setAside.isEmpty()) {
    ShowMessageBox(&mainWindow,
                   QString::fromStdString(ShareTextOf(language, ShareText::KeptSetAside)) + QLatin1Char('\n') + setAside,
                   QString::fromStdString(ShareTextOf(language, ShareText::KeptCaption)), BoxButtons::Ok);
  }
  if (line.replay) mainWindow.PlayReplay(*line.replay);
  return QApplication::exec();
}

}  // namespace vald
