// Valdrim: two computer-controlled fighters duel while the user watches.
#include <QApplication>
#include <QLocale>

#include "ui/pictures/Pictures.h"
#include "ui/platform/QtTranslations.h"
#include "ui/windows/CommandLine.h"
#include "ui/windows/RunValdGame.h"

int main(int argc, char* argv[]) {
  if (const auto status = vald::AnswerBeforeStart(argc, argv)) return *status;
  QApplication app(argc, argv);
  if (const auto status = vald::AnswerAfterStart()) return *status;
  // X11 reports it as the window's class, which the menu entry names so that task
  // bars group the window under the entry's icon; Wayland desktops match the
  // window to the entry by the entry's name.
  QApplication::setApplicationName(QStringLiteral("Valdrim"));
  QApplication::setDesktopFileName(QStringLiteral(VALDRIM_APP_ID));
  QApplication::setWindowIcon(vald::ProgramIcon());
  // Qt's own buttons (OK, Yes, No) in the desktop's language; the game's texts
  // follow the language prompt.
  const auto qtTexts = vald::InstallQtTranslations(QLocale::system());
  return vald::RunValdGame();
}
