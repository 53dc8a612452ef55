// valdrim-icons: writes the program icon at every size into an icon theme folder,
// as DIR/NxN/apps/NAME.png, for desktops to show in their menus and task bars.
#include <QDir>
#include <QImage>
#include <QString>
#include <iostream>

#include "ui/pictures/Pictures.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: valdrim-icons DIR NAME\n";
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (const int size : vald::kIconSizes) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
    const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
    if (!QDir().mkpath(folder) || !vald::ProgramIconImage(size).save(file, "PNG")) {
      std::cerr << "valdrim-icons: cannot write " << file.toStdString() << '\n';
      return 1;
    }
  }
  return 0;
}
