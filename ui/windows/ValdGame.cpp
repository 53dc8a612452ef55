// Valdrim: two computer-controlled fighters duel while the user watches.
#include <QApplication>

#include "ui/windows/Main.h"
#include "ui/windows/RunValdGame.h"
#include "ui/pictures/Pictures.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The name that task bars show for the program.
  QApplication::setApplicationName(QString::fromLatin1(vald::kTitle));
  QApplication::setWindowIcon(vald::ProgramIcon());
  return vald::RunValdGame();
}
