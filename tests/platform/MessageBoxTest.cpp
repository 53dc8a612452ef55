// The program's message boxes: no icon, modal for the whole application, plain
// text, and the answer a player gives.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QProxyStyle>
#include <QTest>

#include "ui/platform/MessageBoxes.h"

namespace vald {
namespace {

// A style that puts pictures on dialog buttons, as some desktops do.
class ButtonsWithIcons : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  // Answers the one hint itself and passes all others to the base style. Without it, the check for
  // buttons without icons could pass merely because the desktop's style shows none.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// What the answerer saw of the box. The defaults differ from what the test expects, so the checks
// fail if the answerer is never called.
struct Seen {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::Information;
  int buttonsWithIcons = -1;
  Qt::WindowModality modality = Qt::NonModal;
  QWidget* parent = nullptr;
};

enum class Act { Yes, No, Ok, CloseBox };

struct BoxCase {
  const char* name;
  BoxButtons buttons;
  Act act;
  // What ShowMessageBox must return, also when the box is closed without a button.
  QMessageBox::StandardButton result;
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {
 protected:
  // The application takes ownership of the new style, so nothing here deletes it.
  void SetUp() override { QApplication::setStyle(new ButtonsWithIcons(QApplication::style()->name())); }
  // The answerer holds references to the test's local variables, so it must not outlive the test.
  void TearDown() override { SetMessageBoxAnswerer({}); }
};

TEST_P(MessageBoxTest, ShowsPlainTextWithNoIconAndReturnsTheAnswer) {
  const BoxCase& c = GetParam();
  QWidget parent;
  Seen seen;
  // Runs while ShowMessageBox is still waiting, and has to end the box, or the call would not
  // return.
  SetMessageBoxAnswerer([&](QMessageBox& box) {
    // The icon count goes from -1 to 0 here, then rises by one for each button with a picture.
    seen = {box.text(), box.textFormat(), box.icon(), 0, box.windowModality(), box.parentWidget()};
    for (QAbstractButton* button : box.buttons()) seen.buttonsWithIcons += button->icon().isNull() ? 0 : 1;
    switch (c.act) {
      // The act must fit the case's buttons: button() gives null for one the box lacks.
      case Act::Yes: QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton); break;
      case Act::No: QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); break;
      case Act::Ok: QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); break;
      case Act::CloseBox: box.close(); break;
    }
  });

  // Tags, a Windows line end and a trailing space: the tags and the space must arrive unchanged,
  // while "\r\n" becomes "\n".
  const QString text = QStringLiteral("<b>1</b> Hit 2,\r\nHP-17 ");
  EXPECT_EQ(ShowMessageBox(&parent, text, QStringLiteral("Fight Result"), c.buttons), c.result);
  EXPECT_EQ(seen.text, QStringLiteral("<b>1</b> Hit 2,\nHP-17 "));
  EXPECT_EQ(seen.format, Qt::PlainText);
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttonsWithIcons, 0);
  EXPECT_EQ(seen.modality, Qt::ApplicationModal);
  EXPECT_EQ(seen.parent, &parent);
}

// Closing the box counts as No where there is a choice, and as Ok where Ok is the sole button.
INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxTest,
                         ::testing::Values(BoxCase{"Yes", BoxButtons::YesNo, Act::Yes, QMessageBox::Yes},
                                           BoxCase{"No", BoxButtons::YesNo, Act::No, QMessageBox::No},
                                           BoxCase{"YesNoClosed", BoxButtons::YesNo, Act::CloseBox, QMessageBox::No},
                                           BoxCase{"Ok", BoxButtons::Ok, Act::Ok, QMessageBox::Ok},
                                           BoxCase{"OkClosed", BoxButtons::Ok, Act::CloseBox, QMessageBox::Ok}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vald
