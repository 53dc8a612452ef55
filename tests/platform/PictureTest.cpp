// The picture control: see-through colour and pixel-exact scaling.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "PlatformTestSupport.h"
#include "ui/platform/Picture.h"
#include "ui/platform/SeeThrough.h"

namespace vald {
namespace {

constexpr QRgb kBehind = 0xFF336699;

// A 4 x 3 picture whose bottom-left pixel is `key`; white and red elsewhere.
QImage TestPicture(QRgb key) {
  QImage picture(4, 3, QImage::Format_RGB32);
  const QRgb pixels[3][4] = {
      {0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFFFFFFFF},
      {0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000, 0xFF101010},
      {key, 0xFFFF0000, 0xFFFFFFFF, 0xFF808080},
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) picture.setPixel(x, y, pixels[y][x]);
  }
  return picture;
}

// What the control shows over a plain background, on a screen with `ratio`
// device pixels to a pixel.
QImage Shown(const QImage& picture, bool seeThrough, int ratio) {
  QWidget parent;
  Picture control(&parent);
  control.SetPicture(picture);
  control.SetSeeThrough(seeThrough);
  control.resize(picture.size());
  return test::Shown(control, ratio, kBehind);
}

struct Case {
  QRgb key;
  bool seeThrough;
  int ratio;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << "key " << std::hex << c.key << (c.seeThrough ? " see-through" : " opaque") << std::dec << " x" << c.ratio;
}

class PictureTest : public ::testing::TestWithParam<Case> {};

// Every pixel becomes a ratio x ratio block of exactly its colour, never a blend;
// with see-through on, the pixels of the bottom-left colour show what is behind.
TEST_P(PictureTest, ShowsEveryPixelAsABlockOfItsColour) {
  const Case& c = GetParam();
  const QImage picture = TestPicture(c.key);
  const QImage screen = Shown(picture, c.seeThrough, c.ratio);
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const QRgb own = picture.pixel(x / c.ratio, y / c.ratio);
      const QRgb expected = c.seeThrough && own == c.key ? kBehind : own;
      ASSERT_EQ(screen.pixel(x, y), expected) << x << ',' << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureTest,
                         ::testing::Values(Case{0xFFFFFFFF, true, 1}, Case{0xFFFFFFFF, true, 2},
                                           Case{0xFFFF0000, true, 2}, Case{0xFFFF0000, true, 3},
                                           Case{0xFFFFFFFF, false, 2}));

// Drawn into, the control shows the new pixels and the new see-through colour.
TEST(PictureTest, ShowsTheNewPictureOnceItHasChanged) {
  QWidget parent;
  Picture control(&parent);
  control.SetPicture(TestPicture(0xFFFFFFFF));
  control.SetSeeThrough(true);
  control.resize(4, 3);
  QImage screen(4, 3, QImage::Format_RGB32);
  control.render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);

  control.picture().setPixel(0, 2, 0xFFFF0000);  // red is now the see-through colour
  control.picture().setPixel(3, 0, 0xFF00FFFF);
  control.PictureChanged();
  screen.fill(kBehind);
  control.render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(screen.pixel(0, 0), 0xFFFFFFFFu);  // white shows now
  EXPECT_EQ(screen.pixel(1, 0), kBehind);      // red is see-through
  EXPECT_EQ(screen.pixel(3, 0), 0xFF00FFFFu);
}

TEST(PictureTest, NothingShowsBeforeAPictureIsSet) {
  QWidget parent;
  Picture control(&parent);
  control.resize(4, 4);
  QImage screen(4, 4, QImage::Format_RGB32);
  screen.fill(kBehind);
  control.render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(screen.pixel(x, y), kBehind);
  }
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A drawing that leaves every pixel as it was repaints nothing; one that changes
// a pixel repaints the control.
TEST(PictureTest, RepaintsOnlyWhenAPixelHasChanged) {
  QWidget parent;
  parent.resize(20, 20);
  Picture control(&parent);
  control.setGeometry(2, 2, 4, 3);
  control.SetPicture(TestPicture(0xFFFFFFFF));
  parent.show();
  QCoreApplication::processEvents();
  PaintCount count(control);

  control.picture().setPixel(1, 0, 0xFFFF0000);  // the colour it had
  control.PictureChanged();
  QCoreApplication::processEvents();
  EXPECT_EQ(count.paints, 0);

  control.picture().setPixel(1, 0, 0xFF00FF00);
  control.PictureChanged();
  QCoreApplication::processEvents();
  EXPECT_EQ(count.paints, 1);
}


// A control that paints its own backdrop shows, through its see-through pixels,
// the parent and the controls below it, where it stands now; a new drawing
// repaints it alone.
TEST(PictureTest, PaintsWhatLiesBehindItAndRepaintsAlone) {
  constexpr QRgb kBelow = 0xFF00AA00;
  QWidget parent;
  parent.resize(20, 10);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(kBehind));
  parent.setPalette(palette);
  parent.setAutoFillBackground(true);
  Picture below(&parent);
  QImage strip(20, 2, QImage::Format_RGB32);
  strip.fill(kBelow);
  below.SetPicture(strip);
  below.setGeometry(0, 3, 20, 2);
  Picture control(&parent);
  control.setGeometry(2, 2, 4, 3);
  control.SetPicture(TestPicture(0xFFFFFFFF));
  control.SetSeeThrough(true);
  control.SetPaintsBackdrop(true);
  parent.show();
  QCoreApplication::processEvents();

  // What the window shows, read back from the screen.
  const auto expectShownAt = [&](int left) {
    const QImage screen = parent.screen()->grabWindow(parent.winId()).toImage();
    const QImage& picture = control.picture();
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        const QRgb own = picture.pixel(x, y);
        const QRgb behind = 2 + y >= 3 ? kBelow : kBehind;
        EXPECT_EQ(screen.pixel(left + x, 2 + y), own == SeeThroughColour(picture) ? behind : own)
            << left << ": " << x << ',' << y;
      }
    }
  };
  expectShownAt(2);

  PaintCount parentPaints(parent);
  PaintCount belowPaints(below);
  PaintCount controlPaints(control);
  control.picture().setPixel(1, 1, 0xFF0000FF);
  control.PictureChanged();
  QCoreApplication::processEvents();
  EXPECT_EQ(parentPaints.paints, 0);
  EXPECT_EQ(belowPaints.paints, 0);
  EXPECT_EQ(controlPaints.paints, 1);
  expectShownAt(2);

  control.move(11, 2);
  QCoreApplication::processEvents();
  expectShownAt(11);
}

}  // namespace
}  // namespace vald
