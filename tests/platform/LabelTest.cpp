// The label of the windows against a plain QLabel: the same width, the same pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "PlatformTestSupport.h"
#include "ui/platform/Labels.h"
#include "ui/platform/TextLayouts.h"
#include "ui/platform/WindowFont.h"

namespace vald {
namespace {

// What a label shows on white, on a screen with `ratio` device pixels to a pixel.
QImage Shown(QLabel& label, int ratio) { return test::Shown(label, ratio, 0xFFFFFFFF); }

struct Case {
  const char* text;  // UTF-8
  bool bold;
  bool blue;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.text << (c.bold ? " bold" : "") << (c.blue ? " blue" : ""); }

class LabelTest : public ::testing::TestWithParam<Case> {
 protected:
  LabelTest() {
    parent_.setFont(WindowFont());
    parent_.resize(440, 40);
  }
  // Both labels styled alike: the window font, bold or not, blue or not.
  void Style(QLabel& label) {
    QFont font = WindowFont();
    font.setBold(GetParam().bold);
    label.setFont(font);
    if (GetParam().blue) {
      QPalette blue = label.palette();
      blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
      label.setPalette(blue);
    }
  }
  // A plain QLabel as the windows would make it, as wide as its text.
  QLabel& Reference(const QString& text) {
    reference_.setTextFormat(Qt::PlainText);
    reference_.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Style(reference_);
    reference_.setText(QStringLiteral("an earlier text"));
    reference_.setText(text);
    reference_.resize(reference_.sizeHint().width(), kLabelHeight);
    return reference_;
  }

  QWidget parent_;
  QLabel reference_{&parent_};
};

TEST_P(LabelTest, IsAsWideAndShowsTheSamePixelsAsAQLabel) {
  const QString text = QString::fromUtf8(GetParam().text);
  Label* label = NewLabel(&parent_, 0, 0);
  Style(*label);
  SetCaption(label, QStringLiteral("an earlier text"));
  SetCaption(label, text);
  const QLabel& reference = Reference(text);
  ASSERT_EQ(label->size(), reference.size());
  for (const int ratio : {1, 2}) {
    EXPECT_EQ(Shown(*label, ratio), Shown(reference_, ratio)) << "ratio " << ratio;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LabelTest,
    ::testing::Values(Case{"1 Hit 2, HP-17", false, false}, Case{"Speed", false, false},
                      Case{"Crown Knight", true, true}, Case{"-=Dead=-", true, true}, Case{"-5", true, true},
                      Case{"1000000000", true, true}, Case{"Winer Is -= 2 =- ", false, false},
                      Case{"\xE9\xA8\x8E\xE5\xA3\xAB", true, true},  // a class name in Chinese
                      Case{"1 \xE5\xB0\x8D 2 \xE6\x96\xBD\xE5\xB1\x95 Fire Bolt, HP-17", false, false},
                      Case{"two\tparts", false, false}, Case{"two\nlines", false, false}, Case{"", true, true}));

TEST(Label, ANewFontIsLaidOutAnew) {
  QWidget parent;
  parent.setFont(WindowFont());
  Label* label = NewLabel(&parent, 0, 0);
  SetCaption(label, QStringLiteral("Intellect 255"));
  const int regular = label->width();
  QFont bold = WindowFont();
  bold.setBold(true);
  label->setFont(bold);
  EXPECT_EQ(label->TextWidth(), label->sizeHint().width());
  EXPECT_NE(label->TextWidth(), regular);
}

// The label shows what a plain QLabel in its font shows of `text`, as wide as the text.
void ExpectShownAsByAQLabel(Label& label, const QString& text) {
  QLabel reference;
  reference.setTextFormat(Qt::PlainText);
  reference.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  reference.setFont(label.font());
  reference.setText(text);
  reference.resize(reference.sizeHint().width(), kLabelHeight);
  ASSERT_EQ(label.size(), reference.size()) << "bold " << label.font().bold();
  EXPECT_EQ(Shown(label, 1), Shown(reference, 1)) << "bold " << label.font().bold();
}

// Labels of one window share the layouts of the texts they show: a text shown
// again, in another font, or after the window has let its layout go, still
// shows what a QLabel shows.
TEST(Label, ATextShownAgainLooksAsAQLabelShowsIt) {
  QWidget window;
  window.setFont(WindowFont());
  QFont bold = WindowFont();
  bold.setBold(true);
  const QString text = QStringLiteral("1 Hit 2, HP-17");
  Label* regular = NewLabel(&window, 0, 0);
  Label* other = NewLabel(&window, 0, 20);
  other->setFont(bold);
  SetCaption(regular, text);
  SetCaption(other, text);
  ExpectShownAsByAQLabel(*other, text);
  // More texts than the window keeps, so the first label's layout is let go.
  for (int i = 0; i <= TextLayouts::kKept; ++i) SetCaption(other, QString::number(i));
  SetCaption(other, text);
  ExpectShownAsByAQLabel(*regular, text);
  ExpectShownAsByAQLabel(*other, text);
  EXPECT_NE(regular->width(), other->width());
}

}  // namespace
}  // namespace vald
