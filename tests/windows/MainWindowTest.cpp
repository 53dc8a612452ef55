// The main window as it opens: frame, layout, stacking, captions and font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QTimer>

#include "UiTestSupport.h"
#include "text/Big5.h"
#include "text/HelpText.h"
#include "text/TextTables.h"
#include "ui/pictures/ImageDrawing.h"
#include "ui/platform/Picture.h"
#include "ui/platform/SeeThrough.h"
#include "ui/platform/UpDown.h"
#include "ui/platform/WindowFont.h"

namespace vald::test {
namespace {

TEST(MainWindowTest, FrameIsFixedCentredAndHasNoMaximiseButton) {
  Windows w;
  EXPECT_EQ(w.main.windowTitle(), "Valdrim Ver. 1.1");
  // Size, minimum and maximum must all agree: with minimum equal to maximum the user cannot resize
  // the window.
  EXPECT_EQ(w.main.size(), QSize(440, 233));
  EXPECT_EQ(w.main.minimumSize(), QSize(440, 233));
  EXPECT_EQ(w.main.maximumSize(), QSize(440, 233));
  const Qt::WindowFlags flags = w.main.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  const QRect screen = w.main.screen()->availableGeometry();
  // One pixel of slack, because QRect::center rounds down. On a screen 801 wide the centre is 400,
  // while a 440 wide window at x 180 has its centre at 399.
  EXPECT_LE(std::abs(w.main.geometry().center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(w.main.geometry().center().y() - screen.center().y()), 1);
  // The window takes the application's button colour as its background, and paints it only because
  // autoFillBackground is on.
  EXPECT_EQ(w.main.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
  EXPECT_TRUE(w.main.autoFillBackground());
}

TEST(MainWindowTest, DeclaredControlsStandWhereTheyBelong) {
  Windows w;
  struct Place {
    const char* name;
    QRect geometry;
  };
  const Place places[] = {
      {"Speed", {42, 216, 39, 12}},  {"SpeedUD", {81, 216, 19, 12}}, {"Start", {104, 214, 49, 17}},
      {"Strip", {0, 74, 437, 11}},
  };
  // The numbers are relative to the main window. The arrows begin at 81, just where the speed box
  // ends (42 + 39), so moving or widening one means moving the other.
  for (const Place& p : places) EXPECT_EQ(w.Control<QWidget>(p.name)->geometry(), p.geometry) << p.name;

  // Labels are as wide as their text; the status line is empty at first.
  QLabel* speedLabel = w.Control<QLabel>("SpeedLabel");
  // The width is compared with the size hint, not a number, since it depends on the font and the
  // language.
  EXPECT_EQ(speedLabel->geometry(), QRect(8, 216, speedLabel->sizeHint().width(), 12));
  EXPECT_EQ(w.Control<QLabel>("Status")->geometry(), QRect(160, 216, 0, 12));
  w.main.SetStatus("1 Hit 2, HP-10");
  QLabel* status = w.Control<QLabel>("Status");
  // SetStatus has to resize the label as well as set its text: the label was 0 wide while empty,
  // and would show nothing if it stayed so.
  EXPECT_EQ(status->geometry(), QRect(160, 216, status->sizeHint().width(), 12));
  // Guards the line above, which would also pass if the size hint were close to zero.
  EXPECT_GT(status->width(), 40);
  EXPECT_TRUE(w.Control<QPushButton>("Start")->isDefault());
  EXPECT_FALSE(w.Control<QLineEdit>("Speed")->hasFrame());
  // Qt's default coarse timers may drift by about 5% of the interval; the precise type aims at
  // millisecond accuracy.
  EXPECT_EQ(w.Control<QTimer>("ActionTimer")->timerType(), Qt::PreciseTimer);
}

TEST(MainWindowTest, RunTimeControlsStandInTheirRowsAndColumns) {
  Windows w;
  const int fighterLeft[2] = {64, 256};
  const int captionLeft[2] = {8, 216};
  const int valueLeft[2] = {64, 268};
  const int barLeft[2] = {62, 266};
  // Rows are 12 pixels apart and each label is 12 high, so they touch without overlapping: row r
  // starts at 90 + 12 * r, and row 9 at 198.
  const int rowTop[10] = {90, 102, 114, 126, 138, 150, 162, 174, 186, 198};
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(w.main.fighterImage(side)->geometry(), QRect(fighterLeft[side], 32, 48, 48));
    for (int row = 0; row < 10; ++row) {
      QLabel* caption = w.main.captionLabel(side, row);
      EXPECT_EQ(caption->pos(), QPoint(captionLeft[side], rowTop[row]));
      EXPECT_EQ(caption->height(), 12);
      EXPECT_TRUE(caption->autoFillBackground());
      QLabel* value = w.main.valueLabel(side, row);
      EXPECT_EQ(value->pos(), QPoint(valueLeft[side], rowTop[row]));
      EXPECT_TRUE(value->font().bold());
      EXPECT_EQ(value->palette().color(value->foregroundRole()), QColor(0, 0, 255));
      // A value stands over the bar of its row, whose left edge is two pixels further left (62
      // against 64, 266 against 268). A filled background would cover the bar behind the number.
      EXPECT_FALSE(value->autoFillBackground());
    }
    // Rows 0 and 1 have no bar, so bars are only asked for from row 2 on.
    for (int row = 2; row < 10; ++row) {
      EXPECT_EQ(w.main.statBar(side, row)->geometry(), QRect(barLeft[side], rowTop[row], 0, 12));
      // The bar's widget is 0 wide at first although its picture already has the full 150 by 12,
      // so the two sizes are checked separately.
      EXPECT_EQ(w.main.statBar(side, row)->picture().size(), QSize(150, 12));
      EXPECT_EQ(w.main.barMaximum(side, row), 255);
    }
  }
}

TEST(MainWindowTest, BeforeTheFirstStartOnlyTheCaptionsShow) {
  Windows w;
  EXPECT_TRUE(w.Control<QLabel>("Status")->text().isEmpty());
  EXPECT_FALSE(w.Control<QTimer>("ActionTimer")->isActive());
  EXPECT_EQ(w.game().StartTag(), 0);
  for (int side = 0; side < 2; ++side) {
    EXPECT_TRUE(w.main.fighterImage(side)->picture().isNull());
    for (int row = 0; row < 10; ++row) EXPECT_TRUE(w.main.valueLabel(side, row)->text().isEmpty());
    for (int row = 2; row < 10; ++row) EXPECT_EQ(w.main.statBar(side, row)->width(), 0);
  }
}

// Back to front: bars; declared labels and the strip; fighters and stat labels in
// the order they were made; the edit box, the arrows and the button. The note,
// hidden until it tells something, is raised above them all when it shows.
TEST(MainWindowTest, StackingOrder) {
  Windows w;
  QList<QWidget*> order;
  // Qt keeps child widgets in stacking order, the rearmost first, so a place in this list is a
  // height in the stack. Timers and other plain objects, and dialogs that are windows of their
  // own, take no part and are left out.
  for (QObject* child : w.main.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow() && widget->objectName() != QLatin1String("Note")) order << widget;
  }
  EXPECT_TRUE(w.Control<QWidget>("Note")->isHidden());
  auto at = [&](QWidget* widget) { return static_cast<int>(order.indexOf(widget)); };
  int lastBar = -1;
  for (int side = 0; side < 2; ++side) {
    for (int row = 2; row < 10; ++row) lastBar = std::max(lastBar, at(w.main.statBar(side, row)));
  }
  // Two sides of eight bars are sixteen different places; when the highest is 15 they fill 0 to 15
  // with nothing between them.
  EXPECT_EQ(lastBar, 15);  // the sixteen bars come first
  const int status = at(w.Control<QWidget>("Status"));
  const int speedLabel = at(w.Control<QWidget>("SpeedLabel"));
  const int strip = at(w.Control<QWidget>("Strip"));
  // The three must stand above the bars; their order among themselves is left open.
  EXPECT_GT(std::min({status, speedLabel, strip}), lastBar);
  int previous = std::max({status, speedLabel, strip});
  for (int side = 0; side < 2; ++side) {
    EXPECT_GT(at(w.main.fighterImage(side)), previous);
    previous = at(w.main.fighterImage(side));
    for (int row = 0; row < 10; ++row) {
      // Within a row the value comes directly before its caption, with no gap. With a fighter at
      // place 19, row 0 has its value at 20 and its caption at 21, and row 9 ends at 39.
      EXPECT_EQ(at(w.main.valueLabel(side, row)), previous + 1);
      EXPECT_EQ(at(w.main.captionLabel(side, row)), previous + 2);
      previous += 2;
    }
  }
  const int n = static_cast<int>(order.size());
  // Counted from the end, so these three must be the very last, in this order, however many
  // widgets lie below them.
  EXPECT_EQ(at(w.Control<QWidget>("Speed")), n - 3);
  EXPECT_EQ(at(w.Control<QWidget>("SpeedUD")), n - 2);
  EXPECT_EQ(at(w.Control<QWidget>("Start")), n - 1);
}

// What the screen shows where a fighter's lower edge meets the strip: the fighter's
// own pixels in front, the strip through its see-through pixels.
TEST(MainWindowTest, StripRunsBehindTheFightersLowerEdge) {
  Windows w;
  // A white picture with an 8 by 8 red block at its lower edge. The fighter stands at (64, 32), so
  // the block covers x 84 to 91 and y 72 to 79 of the window.
  QImage fighter(48, 48, QImage::Format_RGB32);
  fighter.fill(Qt::white);
  for (int y = 40; y < 48; ++y) {
    for (int x = 20; x < 28; ++x) fighter.setPixel(x, y, qRgb(200, 0, 0));
  }
  w.main.fighterImage(0)->SetPicture(fighter);
  const QImage shown = w.main.grab().toImage();
  const QRgb window = w.main.palette().color(QPalette::Window).rgb();
  const QImage strip = w.Control<Picture>("Strip")->picture();
  // Only these rows hold both: the strip starts at 74 and the fighter's picture ends at 79.
  for (int y = 74; y < 80; ++y) {
    EXPECT_EQ(shown.pixel(64 + 24, y), qRgb(200, 0, 0)) << y;
    // These 20 columns lie left of the red block, where the fighter is white and must let the
    // strip through.
    for (int x = 64; x < 64 + 20; ++x) {
      const QRgb behind = strip.pixel(x, y - 74);
      // The strip has a see-through colour of its own, and where it has that colour the window's
      // background shows. Strip and window share x, as the strip starts at 0; y is shifted by 74.
      EXPECT_EQ(shown.pixel(x, y), behind == SeeThroughColour(strip) ? window : behind) << x << ',' << y;
    }
  }
  // Above the strip the white around the fighter shows the window.
  EXPECT_EQ(shown.pixel(64 + 5, 40), window);
}

// One language with the captions expected in it, as UTF-8; `rows` follows the window's caption
// rows from top to bottom.
struct LanguageCase {
  Language language;
  const char* start;
  const char* speed;
  std::array<const char*, 10> rows;
  const char* ok;
  const char* random;
};

// GoogleTest finds this by argument-dependent lookup and prints the Start caption for a case,
// where it would otherwise dump the struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.start; }

class CaptionsTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(CaptionsTest, CaptionsAreInTheChosenLanguage) {
  const LanguageCase& c = GetParam();
  Windows w(c.language);
  EXPECT_EQ(w.Control<QPushButton>("Start")->text(), QString::fromUtf8(c.start));
  EXPECT_EQ(w.Control<QLabel>("SpeedLabel")->text(), QString::fromUtf8(c.speed));
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < 10; ++row) {
      EXPECT_EQ(w.main.captionLabel(side, row)->text(), QString::fromUtf8(c.rows[row])) << side << ' ' << row;
      // Captions differ in length between the languages, so each label must be fitted to the text
      // it was given.
      EXPECT_EQ(w.main.captionLabel(side, row)->width(), w.main.captionLabel(side, row)->sizeHint().width());
    }
  }
  EXPECT_EQ(w.DialogControl<QPushButton>("OK")->text(), QString::fromUtf8(c.ok));
  EXPECT_EQ(w.DialogControl<QPushButton>("Random")->text(), QString::fromUtf8(c.random));
  // The dialog's own texts are the same in both languages.
  EXPECT_EQ(w.data.windowTitle(), "10 Data");
  EXPECT_EQ(w.DialogControl<QLabel>("SideOne")->text(), "One");
  EXPECT_EQ(w.DialogControl<QLabel>("SideTwo")->text(), "Two");
}

// Without an instantiation the parameterised test would run no case. A further language needs all
// ten row captions in row order, since an entry left out is a null pointer.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, CaptionsTest,
    ::testing::Values(LanguageCase{Language::English,
                                   "Start",
                                   "Speed",
                                   {"Class", "Level", "HP", "MP", "Might", "Intellect", "Armor", "Speed", "Luck", "Exp"},
                                   "OK",
                                   "Random"},
                      LanguageCase{Language::Chinese,
                                   "開始",
                                   "速度",
                                   {"職業", "等級", "生命", "魔力", "力量", "智力", "防禦", "速度", "幸運", "經驗值"},
                                   "確定",
                                   "亂數"}));

TEST(WindowFontTest, TwelvePixelsInAFaceThatHasEveryGlyph) {
  const QFont font = WindowFont();
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_FALSE(font.bold());
  const QString latin = QFontInfo(font).family();
  // Where Times New Roman is installed the family is not checked, so the test passes on machines
  // with either font.
  if (!QFontDatabase::hasFamily(QStringLiteral("Times New Roman"))) {
    EXPECT_EQ(latin, "Liberation Serif");
  }

  // The same font is resolved once per writing system, because Latin and Chinese characters may
  // come from different faces.
  const QRawFont chinese = QRawFont::fromFont(font, QFontDatabase::TraditionalChinese);
  const QRawFont western = QRawFont::fromFont(font, QFontDatabase::Latin);
  EXPECT_TRUE(chinese.familyName().startsWith(QLatin1String("AR PL UMing"))) << chinese.familyName().toStdString();

  // Every character the program shows, in either language, has a real glyph.
  QStringList texts{QString::fromStdString(Big5ToUtf8(kLanguagePromptText)),
                    QString::fromStdString(Big5ToUtf8(kLanguagePromptCaption))};
  // The row is both the first index of the text tables and the value of Language, so 0 and 1 must
  // mean the same language in both.
  for (const int row : {0, 1}) {
    for (const char* text : UiTexts[row]) texts << QString::fromStdString(Big5ToUtf8(text));
    for (const char* text : SpellNames[row]) texts << QString::fromStdString(Big5ToUtf8(text));
    for (const char* text : ClassNames[row]) texts << QString::fromStdString(Big5ToUtf8(text));
    const auto language = static_cast<Language>(row);
    texts << QString::fromStdString(Big5ToUtf8(HelpText(language)))
          << QString::fromStdString(Big5ToUtf8(HelpCaption(language)));
  }
  for (const QString& text : texts) {
    // Taken as whole code points, so that a character outside the basic plane would not be looked
    // up as two surrogate halves.
    for (const char32_t c : text.toUcs4()) {
      // Line breaks inside the longer texts are not drawn and need no glyph.
      if (c == U'\r' || c == U'\n') continue;
      // One face having the character is enough.
      EXPECT_TRUE(western.supportsCharacter(c) || chinese.supportsCharacter(c))
          << "no glyph for U+" << std::hex << static_cast<uint32_t>(c);
    }
  }
}

}  // namespace
}  // namespace vald::test
