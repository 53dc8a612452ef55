#include "ui/windows/RunValdGame.h"

#include <QApplication>

#include "core/Random.h"
#include "ui/windows/ChooseLanguage.h"
#include "ui/windows/DigitDialog.h"
#include "ui/windows/MainWindow.h"

namespace vald {

int RunValdGame() {
  // The main window ends the program itself when it is closed, whatever is open.
  QApplication::setQuitOnLastWindowClosed(false);
  const Language language = ChooseLanguage();
  UtcClock clock;
  MainWindow mainWindow(clock, language);
  DigitDialog digitDialog(mainWindow.game(), &mainWindow);
  mainWindow.SetDigitDialog(digitDialog);
  mainWindow.show();
  return QApplication::exec();
}

}  // namespace vald
