// valdrim-art DIR: draws the program's pictures and writes them into DIR as
// All.png, Images.png, Progress.png, Strip.png, Icon32.png and Icon16.png.
#include <QDir>
#include <QList>
#include <algorithm>
#include <cstdio>
#include <set>

#include "ui/pictures/art/Art.h"

namespace {

// The fighter and effect sheets and the strip are kept as 256-colour pictures:
// a palette of the colours in use, in ascending order so that the file is
// the same on every run.
QImage WithPalette(const QImage& image) {
  std::set<QRgb> used;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) used.insert(image.pixel(x, y));
  if (used.size() > 256) return {};
  const QList<QRgb> palette(used.begin(), used.end());
  QImage indexed(image.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      indexed.setPixel(x, y, static_cast<uint>(std::lower_bound(palette.begin(), palette.end(), image.pixel(x, y)) -
                                               palette.begin()));
  return indexed;
}

bool Write(const QDir& dir, const char* name, const QImage& image) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!image.isNull() && image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  using namespace vald::art;
  const bool written = Write(dir, "All.png", WithPalette(DrawFighterSheet())) &&
                       Write(dir, "Images.png", WithPalette(DrawEffectSheet())) &&
                       Write(dir, "Progress.png", DrawProgress()) &&
                       Write(dir, "Strip.png", WithPalette(DrawStrip())) && Write(dir, "Icon32.png", DrawIcon(32)) &&
                       Write(dir, "Icon16.png", DrawIcon(16));
  return written ? 0 : 1;
}
