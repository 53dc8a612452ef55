// The drawing operations on the built-in pictures, as the battle uses them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <algorithm>
#include <memory>
#include <set>

#include "PictureTestSupport.h"
#include "ui/pictures/ImageDrawing.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/SeeThrough.h"

namespace vald {
namespace {

using test::kRed;
using test::kWhite;

// Takes fighters from the built-in sheet, lays effect cells over them and checks that the
// background can still be told from the figure; then checks the program icon at its sizes. Fighter
// copies one pose into a new image, so an effect drawn on it leaves the shared sheet as it was.
// AndEffect combines bits, so a white background takes on the colour of the effect cell. The icon
// is tested both as single images and as a QIcon, and only the QIcon tests need the application
// their fixture holds.
QImage Fighter(int side, int pose, int fighterClass) {
  QImage picture = NewFighterImage();
  CopyPose(picture, LoadPictures().All, side, pose, fighterClass);
  return picture;
}

TEST(BuiltInPictures, BothSidesShowThroughWhiteWhenDrawn) {
  for (int fighterClass = 0; fighterClass < 12; ++fighterClass)
    for (int pose = 0; pose < 2; ++pose)
      for (int side = 0; side < 2; ++side)
        EXPECT_EQ(SeeThroughColour(Fighter(side, pose, fighterClass)), kWhite)
            << "class " << fighterClass << " pose " << pose << " side " << side;
}

TEST(BuiltInPictures, EffectsKeepWhiteSeeThroughExceptMaxHitWhichTurnsItRed) {
  // Cell 8 is left out: it is the grave, which CopyGrave puts in place of the picture instead of
  // combining it.
  for (int cell = 0; cell < 8; ++cell) {
    for (int side = 0; side < 2; ++side) {
      QImage picture = Fighter(side, 0, 0);
      AndEffect(picture, LoadPictures().Images, cell);
      // White AND a colour gives that colour, so the cell's own background decides: red for cell
      // 6, white for the others.
      EXPECT_EQ(SeeThroughColour(picture), cell == 6 ? kRed : kWhite) << "cell " << cell << " side " << side;
    }
  }
}

TEST(BuiltInPictures, MaxHitTurnsTheWhiteBackgroundRed) {
  const QImage standing = Fighter(1, 0, 3);
  QImage picture = standing;
  AndEffect(picture, LoadPictures().Images, 6);
  // Over the white background the mark shows as drawn, red wherever it has no starburst.
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      if (standing.pixel(x, y) == kWhite) {
        // Cell 6 starts at row 6 * 48 = 288 of the effect sheet.
        EXPECT_EQ(picture.pixel(x, y), LoadPictures().Images.pixel(x, 288 + y)) << x << "," << y;
      }
    }
  }
  // The bottom-left corner must be red here, and WithSeeThrough must then make it fully
  // transparent.
  EXPECT_EQ(picture.pixel(0, 47), kRed);
  const QImage shown = WithSeeThrough(picture);
  EXPECT_EQ(qAlpha(shown.pixel(0, 47)), 0);
}

TEST(BuiltInPictures, TheAuraTintsButKeepsTheFigure) {
  const QImage standing = Fighter(0, 0, 6);
  QImage picture = standing;
  AndEffect(picture, LoadPictures().Images, 0);
  int changed = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const QRgb before = standing.pixel(x, y), after = picture.pixel(x, y);
      // AND can only clear bits.
      EXPECT_EQ(after & before, after) << x << "," << y;
      changed += after != before;
    }
  }
  EXPECT_GT(changed, 0);
  // The limit is 576 of 2304 pixels: an aura that changed a quarter of the cell or more would
  // fail.
  EXPECT_LT(changed, 48 * 48 / 4);
}

TEST(BuiltInPictures, LoadedOnceAndShared) {
  // A picture decoded again would be new contents with a new cache key; shared ones keep theirs.
  const Pictures first = LoadPictures();
  const Pictures second = LoadPictures();
  EXPECT_EQ(first.All.cacheKey(), second.All.cacheKey());
  EXPECT_EQ(first.Images.cacheKey(), second.Images.cacheKey());
  EXPECT_EQ(first.Progress.cacheKey(), second.Progress.cacheKey());
  EXPECT_EQ(first.Strip.cacheKey(), second.Strip.cacheKey());
  // Null images all share the cache key 0, so the comparisons above would also pass if nothing had
  // loaded.
  EXPECT_FALSE(first.All.isNull());
}

// Both tests of this fixture share one application, made before the first and destroyed after the
// last, rather than left to the end of the program.
class ProgramIconTest : public ::testing::Test {
 protected:
  // QIcon needs a GUI application; the offscreen platform serves.
  static void SetUpTestSuite() { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
  static void TearDownTestSuite() { app_.reset(); }

 private:
  // QGuiApplication keeps references to argc and argv, so they are static and outlive it.
  static inline int argc_ = 1;
  static inline char name_[] = "pictures_tests";
  static inline char* argv_[] = {name_, nullptr};
  static inline std::unique_ptr<QGuiApplication> app_;
};

TEST_F(ProgramIconTest, Holds32And16PixelPicturesOfSixteenColours) {
  const QIcon icon = ProgramIcon();
  for (int size : {32, 16}) {
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    std::set<QRgb> colours;
    int transparent = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        colours.insert(image.pixel(x, y));
        transparent += qAlpha(image.pixel(x, y)) == 0;
      }
    }
    // Transparent pixels count as a colour too, so the set holds at most 16 with them included.
    EXPECT_LE(colours.size(), 16u) << size;
    EXPECT_GT(transparent, 0) << size;
    EXPECT_LT(transparent, size * size) << size;
  }
}

// Every size is a whole-number blow-up of a drawn picture: each pixel a square
// block of one colour, never a blend, so the icon stays crisp on any screen.
TEST(ProgramIconImageTest, EverySizeIsABlockBlowUpOfTheDrawnPicture) {
  struct Case {
    int size, drawn;
  };
  // The drawn size must divide the icon size: 48 comes from 16 at factor 3, since 32 does not go
  // into it evenly.
  const Case cases[] = {{16, 16}, {32, 32}, {48, 16}, {64, 32}, {128, 32}, {256, 32}};
  for (const Case& c : cases) {
    const QImage drawn = QImage(QStringLiteral(":/valdrim/pictures/Icon%1.png").arg(c.drawn))
                             .convertToFormat(QImage::Format_ARGB32);
    const QImage image = ProgramIconImage(c.size);
    ASSERT_EQ(image.size(), QSize(c.size, c.size)) << c.size;
    const int factor = c.size / c.drawn;
    // Mismatches are counted so that a wrong picture gives one failure per size, not up to 65536
    // at size 256.
    int mismatches = 0;
    // At size 48, pixel 47,0 must equal drawn pixel 15,0, as 47 / 3 rounds down to 15.
    for (int y = 0; y < c.size; ++y)
      for (int x = 0; x < c.size; ++x) mismatches += image.pixel(x, y) != drawn.pixel(x / factor, y / factor);
    EXPECT_EQ(mismatches, 0) << c.size;
  }
}

TEST(ProgramIconImageTest, NoPictureForSizesOutsideTheSet) {
  // Being a multiple of a drawn size is not enough: 96 is 3 * 32 and still gives a null image.
  for (const int size : {0, 8, 24, 40, 96, 512}) EXPECT_TRUE(ProgramIconImage(size).isNull()) << size;
}

TEST_F(ProgramIconTest, HoldsEverySize) {
  QList<QSize> expected;
  for (const int size : kIconSizes) expected << QSize(size, size);
  QList<QSize> sizes = ProgramIcon().availableSizes();
  // The icon's own order of sizes is not relied on. The expected list is not sorted, so kIconSizes
  // has to run from smallest to largest.
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  EXPECT_EQ(sizes, expected);
}

}  // namespace
}  // namespace vald
