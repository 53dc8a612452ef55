#include "ui/pictures/Pictures.h"

#include <QString>

namespace vald {
namespace {

QImage Load(const char* name) {
  return QImage(QStringLiteral(":/valdrim/pictures/") + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

const Pictures& LoadPictures() {
  // The pictures never change, so they are decoded once and shared for the run.
  static const Pictures pictures{Load("All.png"), Load("Images.png"), Load("Progress.png"), Load("Image1.png")};
  return pictures;
}

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/valdrim/pictures/Icon32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/valdrim/pictures/Icon16.png"), QSize(16, 16));
  return icon;
}

}  // namespace vald
