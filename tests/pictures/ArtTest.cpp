// The pictures built into the program are exactly what the art code draws,
// so the PNG files in the source tree are never stale.
#include <gtest/gtest.h>

#include "ui/pictures/Pictures.h"
#include "ui/pictures/art/Art.h"
#include "ui/pictures/art/Colours.h"

namespace vald {
namespace {

TEST(Art, BuiltInSheetsMatchTheArtCode) {
  const Pictures& p = LoadPictures();
  EXPECT_EQ(p.All, art::DrawFighterSheet());
  EXPECT_EQ(p.Images, art::DrawEffectSheet());
  EXPECT_EQ(p.Progress, art::DrawProgress());
  EXPECT_EQ(p.Strip, art::DrawStrip());
}

// A shape that runs into the edge of its cell must end in its silhouette line,
// never be cut off flat in its fill colour.
TEST(Art, EveryFigureEndsInItsOutlineAtTheCellEdge) {
  const QImage all = art::DrawFighterSheet();
  const QRgb outline = art::kOutline | 0xFF000000u;
  for (int fighterClass = 0; fighterClass < 12; ++fighterClass) {
    for (int pose = 0; pose < 2; ++pose) {
      const QImage cell = all.copy(48 * pose, 48 * fighterClass, 48, 48);
      for (int i = 0; i < 48; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 47), QPoint(0, i), QPoint(47, i)}) {
          const QRgb colour = cell.pixel(p);
          EXPECT_TRUE(colour == 0xFFFFFFFFu || colour == outline)
              << "class " << fighterClass << " pose " << pose << " at " << p.x() << "," << p.y();
        }
      }
    }
  }
}

TEST(Art, BuiltInIconsMatchTheArtCode) {
  for (int size : {32, 16}) {
    const QImage stored(QStringLiteral(":/valdrim/pictures/Icon%1.png").arg(size));
    ASSERT_FALSE(stored.isNull()) << size;
    EXPECT_EQ(stored.convertToFormat(QImage::Format_ARGB32), art::DrawIcon(size).convertToFormat(QImage::Format_ARGB32))
        << size;
  }
}

TEST(Art, IconUsesAPaletteOfSixteen) {
  for (int size : {32, 16}) {
    const QImage icon = art::DrawIcon(size);
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8) << size;
    EXPECT_EQ(icon.colorCount(), 16) << size;
  }
}

}  // namespace
}  // namespace vald
