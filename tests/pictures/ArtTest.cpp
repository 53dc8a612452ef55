// The pictures built into the program are exactly what the art code draws,
// so the PNG files in the source tree are never stale.
#include <gtest/gtest.h>

#include "ui/pictures/Pictures.h"
#include "ui/pictures/art/Art.h"

namespace vald {
namespace {

TEST(Art, BuiltInSheetsMatchTheArtCode) {
  const Pictures& p = LoadPictures();
  EXPECT_EQ(p.All, art::DrawFighterSheet());
  EXPECT_EQ(p.Images, art::DrawEffectSheet());
  EXPECT_EQ(p.Progress, art::DrawProgress());
  EXPECT_EQ(p.Image1, art::DrawStrip());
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
