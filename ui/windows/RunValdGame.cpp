#include "ui/windows/RunValdGame.h"

#include <QApplication>

#include "core/Random.h"
#include "ui/windows/ChooseLanguage.h"
#include "ui/windows/Data.h"
#include "ui/windows/Main.h"

namespace vald {

int RunValdGame() {
  // The main window ends the program itself when it is closed, whatever is open.
  QApplication::setQuitOnLastWindowClosed(false);
  const Language language = ChooseLanguage();
  UtcClock clock;
  TValdMain ValdMain(clock, language);
  TValdData ValdData(ValdMain.game(), &ValdMain);
  ValdMain.SetDigitDialog(ValdData);
  ValdMain.show();
  return QApplication::exec();
}

}  // namespace vald
