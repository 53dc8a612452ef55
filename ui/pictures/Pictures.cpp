#include "ui/pictures/Pictures.h"

#include <QPixmap>
#include <QString>
#include <algorithm>
#include <iterator>

namespace vald {
namespace {

QImage Load(const char* name) {
  return QImage(QStringLiteral(":/valdrim/pictures/") + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

const Pictures& LoadPictures() {
  // The pictures never change, so they are decoded once and shared for the run.
  static const Pictures pictures{Load("All.png"), Load("Images.png"), Load("Progress.png"), Load("Strip.png")};
  return pictures;
}

QImage ProgramIconImage(int size) {
  if (std::find(std::begin(kIconSizes), std::end(kIconSizes), size) == std::end(kIconSizes)) return {};
  // The larger drawn picture that the size is a whole multiple of.
  const int drawn = size % 32 == 0 ? 32 : 16;
  const QImage picture = QImage(QStringLiteral(":/valdrim/pictures/Icon%1.png").arg(drawn))
                             .convertToFormat(QImage::Format_ARGB32);
  // Without smoothing and by a whole factor, every pixel becomes a square block.
  return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

}  // namespace vald
