// A fighter's ten-digit code pasted into a digit box fills the column downwards;
// one digit pastes as into any one-character box; any other text is said to be
// neither, once, and the box keeps its digit. Nothing is stored before OK.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "UiTestSupport.h"

namespace vald::test {
namespace {

QString Column(const DigitDialog& dialog, int side) {
  QString texts;
  for (int row = 0; row < 10; ++row) texts += dialog.digitEdit(side, row)->text() + QLatin1Char(' ');
  return texts.trimmed();
}

// Ctrl+V into the box, its digit selected as a player selects it to replace it.
void PasteByKey(DigitDialog& dialog, int side, int row) {
  QLineEdit* box = dialog.digitEdit(side, row);
  box->setFocus();
  box->selectAll();
  QTest::keySequence(box, QKeySequence(QKeySequence::Paste));
}

struct Paste {
  const char* name;
  const char* clipboard;
  int side, row;
  const char* column;  // the side's ten boxes afterwards; every box shows 0 before
  const char* said = nullptr;  // the one message, when the paste is refused
};

constexpr const char* kNeither = "Paste a digit, up to ten digits, or a champion code.";

void PrintTo(const Paste& p, std::ostream* out) { *out << p.name; }

class DigitPasteTest : public ::testing::TestWithParam<Paste> {};

TEST_P(DigitPasteTest, FillsDownwardsOnlyForACodeOfTwoToTenDigits) {
  const Paste& p = GetParam();
  Windows w;
  BoxAnswerer answerer;
  QString column, otherColumn;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(p.clipboard));
    PasteByKey(d, p.side, p.row);
    column = Column(d, p.side);
    otherColumn = Column(d, 1 - p.side);
    d.close();
  });
  AskDigits(w);
  EXPECT_EQ(column, QString::fromUtf8(p.column));
  EXPECT_EQ(otherColumn, "0 0 0 0 0 0 0 0 0 0");
  if (p.said) {
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, QString::fromUtf8(p.said));
  } else {
    EXPECT_TRUE(answerer.boxes().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, DigitPasteTest,
    ::testing::Values(Paste{"TenDigitsAtTheTop", "1234567890", 0, 0, "1 2 3 4 5 6 7 8 9 0"},
                      Paste{"TwoDigits", "42", 1, 3, "0 0 0 4 2 0 0 0 0 0"},
                      Paste{"StopsAtTheColumnsEnd", "1234567890", 1, 6, "0 0 0 0 0 0 1 2 3 4"},
                      Paste{"AtTheBottom", "98", 0, 9, "0 0 0 0 0 0 0 0 0 9"},
                      Paste{"OneDigitAsUsual", "7", 0, 2, "0 0 7 0 0 0 0 0 0 0"},
                      Paste{"ElevenDigitsSaySo", "12345678901", 0, 0, "0 0 0 0 0 0 0 0 0 0", kNeither},
                      Paste{"ABlankInsideSaysSo", "12 34", 0, 0, "0 0 0 0 0 0 0 0 0 0", kNeither},
                      Paste{"ATrailingLineBreakSaysSo", "1234\n", 1, 0, "0 0 0 0 0 0 0 0 0 0", kNeither},
                      Paste{"ALetterSaysSo", "x234567890", 0, 0, "0 0 0 0 0 0 0 0 0 0", kNeither},
                      Paste{"AWordSaysSo", "hello", 1, 5, "0 0 0 0 0 0 0 0 0 0", kNeither},
                      Paste{"FullWidthDigitsSaySo", "\xef\xbc\x91\xef\xbc\x92", 0, 1, "0 0 0 0 0 0 0 0 0 0",
                            kNeither}),
    [](const auto& tested) { return std::string(tested.param.name); });

class DigitPasteMenuTest : public ::testing::TestWithParam<Paste> {};

// The box's own menu, its Paste entry chosen, the box's digit selected.
TEST_P(DigitPasteMenuTest, TheBoxMenusPasteActsAsCtrlV) {
  const Paste& p = GetParam();
  Windows w;
  BoxAnswerer answerer;
  QString column;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(p.clipboard));
    QLineEdit* box = d.digitEdit(p.side, p.row);
    box->selectAll();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(box, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text().endsWith(pasteKey)) paste = action;
    }
    ASSERT_NE(paste, nullptr);
    menu->close();
    paste->trigger();
    column = Column(d, p.side);
    d.close();
  });
  AskDigits(w);
  EXPECT_EQ(column, QString::fromUtf8(p.column));
  EXPECT_EQ(answerer.boxes().size(), p.said ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Pastes, DigitPasteMenuTest,
                         ::testing::Values(Paste{"ACodeFillsDownwards", "3141592653", 1, 0, "3 1 4 1 5 9 2 6 5 3"},
                                           Paste{"OneDigitAsUsual", "5", 0, 4, "0 0 0 0 5 0 0 0 0 0"},
                                           Paste{"AnythingElseSaysSo", "5 5", 0, 4, "0 0 0 0 0 0 0 0 0 0",
                                                 kNeither}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The winner's column takes no input, pasted or typed.
TEST(DigitPasteTest, TheGreyedColumnTakesNoPaste) {
  Windows w;
  w.state().Attacker = 0;
  QString column;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567890"));
    QTest::keySequence(d.digitEdit(0, 0), QKeySequence(QKeySequence::Paste));
    column = Column(d, 0);
    d.close();
  });
  AskDigits(w);
  EXPECT_EQ(column, "0 0 0 0 0 0 0 0 0 0");
}

// Pasted digits are stored by OK, as typed ones are; the close box stores nothing.
TEST(DigitPasteTest, StoredOnlyByOk) {
  Windows w;
  DialogPlayer player(w.data, [&](DigitDialog& d, int showing) {
    QGuiApplication::clipboard()->setText(QStringLiteral("9876543210"));
    PasteByKey(d, 1, 0);
    if (showing == 1) {
      d.close();
    } else {
      PressOK(d);
    }
  });
  AskDigits(w);
  for (int row = 0; row < 10; ++row) EXPECT_EQ(w.state().Digits[1][row], 0) << row;
  AskDigits(w);
  for (int row = 0; row < 10; ++row) EXPECT_EQ(w.state().Digits[1][row], 9 - row) << row;
  for (int row = 0; row < 10; ++row) EXPECT_EQ(w.state().Digits[0][row], 0) << row;
}

}  // namespace
}  // namespace vald::test
