// The note over a window: shown above every control, inside the window, in the
// tooltip's colours, its whole text painted; gone after a few seconds, or kept
// until hidden.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "PlatformTestSupport.h"
#include "ui/platform/WindowFont.h"
#include "ui/platform/WindowNote.h"

namespace vald {
namespace {

class WindowNoteTest : public ::testing::Test {
 protected:
  WindowNoteTest() {
    window_.setFont(WindowFont());
    window_.resize(440, 233);
    // A control made after the note, which would stand above it.
    button_ = new QPushButton(QStringLiteral("Start"), &window_);
    note_ = new WindowNote(&window_);
    later_ = new QPushButton(QStringLiteral("Later"), &window_);
    later_->setGeometry(0, 0, 440, 40);
    window_.show();
  }

  QWidget window_;
  QPushButton* button_;
  WindowNote* note_;
  QPushButton* later_;
};

TEST_F(WindowNoteTest, ShowsItsWholeTextOverTheWindowThenGoes) {
  EXPECT_FALSE(note_->isVisible());
  const QString text = QStringLiteral("The code was copied.\nR10M0-10804-CN0BW-FZH00-00000-30000-0002G-QR63");
  note_->Show(text);
  ASSERT_TRUE(note_->isVisible());
  EXPECT_EQ(note_->text(), text);
  EXPECT_TRUE(window_.rect().contains(note_->geometry()));
  EXPECT_GE(note_->height(), note_->heightForWidth(note_->width()));
  // Above the control made after it, which it covers.
  EXPECT_GT(window_.children().indexOf(note_), window_.children().indexOf(later_));
  EXPECT_TRUE(later_->geometry().intersects(note_->geometry()));
  EXPECT_EQ(note_->palette().color(QPalette::Window), QToolTip::palette().color(QPalette::Window));

  // What the window shows there is the note: its colour, with text drawn on it.
  const QImage shown = test::Shown(window_, 1, 0xFF000000);
  const QRect inside = note_->geometry().adjusted(2, 2, -2, -2);
  const QRgb paper = QToolTip::palette().color(QPalette::Window).rgb();
  int paperPixels = 0, inkPixels = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) (shown.pixel(x, y) == paper ? paperPixels : inkPixels)++;
  }
  EXPECT_GT(paperPixels, inkPixels);
  EXPECT_GT(inkPixels, 100);

  QDeadlineTimer hang(4 * WindowNote::kShownMs);
  while (note_->isVisible() && !hang.hasExpired()) QTest::qWait(50);
  EXPECT_FALSE(note_->isVisible());
}

TEST_F(WindowNoteTest, ANoteToKeepStaysUntilHidden) {
  note_->Show(QStringLiteral("first"));
  note_->ShowUntilHidden(QStringLiteral("Replay ended. Start begins a game of your own."));
  QTest::qWait(WindowNote::kShownMs + 500);
  EXPECT_TRUE(note_->isVisible());
  note_->hide();
  EXPECT_FALSE(note_->isVisible());
}

TEST_F(WindowNoteTest, ALongTextWrapsInsideTheWindow) {
  note_->Show(QString(300, QLatin1Char('x')).replace(QLatin1String("xxxxxxxxxx"), QLatin1String("xxxxxxxxx ")));
  EXPECT_TRUE(window_.rect().contains(note_->geometry()));
  EXPECT_GT(note_->height(), 2 * note_->fontMetrics().height());
}

}  // namespace
}  // namespace vald
