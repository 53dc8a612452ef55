// The digit dialog: layout, showing, OK with its check and partial storage, the close box,
// Enter and Escape, and the Random fill with what can happen inside it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "UiTestSupport.h"

namespace vald::test {
namespace {

// Finds the button by its object name, not its caption. A name with no match gives null, and
// callers use the result at once, so "OK" and "Random" must stay the dialog's object names.
QPushButton* Button(DigitDialog& dialog, const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }

// Types through key events rather than setText, so whatever the dialog does on a keystroke takes
// part. The events go to the box itself, wherever an earlier digit has moved the focus.
void SetBox(DigitDialog& dialog, int side, int row, const QString& text) {
  QLineEdit* box = dialog.digitEdit(side, row);
  box->setFocus();
  // With the old character selected, Backspace empties the box and a typed character takes its
  // place, although the box holds only one.
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Backspace);
  } else {
    // Any character, as a keyboard layout would type it.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
  }
}

// The list is flat: box (side, row) is at 10 * side + row, so side Two's row 3 is entry 13.
// Texts() uses the same order, which lets the two be compared directly.
QStringList BoxTexts(const DigitDialog& dialog) {
  QStringList texts;
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < 10; ++row) texts << dialog.digitEdit(side, row)->text();
  }
  return texts;
}

DigitTable Filled(int32_t one, int32_t two) {
  DigitTable digits;
  digits[0].fill(one);
  digits[1].fill(two);
  return digits;
}

// The first Random fill of a fresh generator (state 0): ten passes of twenty
// draws of Random(10), side One first, top to bottom; each box shows its last draw.
const DigitTable kFirstFill = {{{9, 3, 3, 4, 0, 8, 7, 1, 9, 4}, {1, 8, 4, 2, 8, 5, 1, 6, 9, 5}}};
// Comparing the state pins down how many draws were made, which the digits in the boxes cannot
// show: ten passes of twenty boxes make 200.
constexpr uint32_t kStateAfterOneFill = 0x8A62DCB8;   // 200 draws
constexpr uint32_t kStateAfterTwoFills = 0xB8A9CA70;  // 400 draws

// What BoxTexts() gives when the boxes show these digits, in the same order, side One's ten first.
QStringList Texts(const DigitTable& digits) {
  QStringList texts;
  for (const auto& column : digits) {
    for (const int32_t digit : column) texts << QString::number(digit);
  }
  return texts;
}

TEST(DigitDialogTest, Layout) {
  Windows w;
  DigitDialog& d = w.data;
  EXPECT_EQ(d.windowTitle(), "10 Data");
  EXPECT_EQ(d.size(), QSize(150, 127));
  // Equal minimum and maximum sizes mean the user cannot resize the dialog.
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
  EXPECT_FALSE(d.isVisible());

  EXPECT_EQ(w.DialogControl<QLabel>("SideOne")->geometry(), QRect(0, 0, 22, 12));
  EXPECT_EQ(w.DialogControl<QLabel>("SideTwo")->geometry(), QRect(48, 0, 24, 12));
  EXPECT_TRUE(w.DialogControl<QLabel>("SideOne")->font().bold());
  EXPECT_TRUE(w.DialogControl<QLabel>("SideTwo")->font().bold());
  EXPECT_EQ(Button(d, "OK")->geometry(), QRect(96, 0, 43, 17));
  EXPECT_EQ(Button(d, "Random")->geometry(), QRect(96, 24, 43, 17));
  EXPECT_TRUE(Button(d, "OK")->isDefault());
  // Row r starts at 1 + 12 * r and a box is 12 high, so the boxes touch without overlapping; the
  // last ends at 109 + 12 = 121, inside the height of 127.
  const int rowTop[10] = {1, 13, 25, 37, 49, 61, 73, 85, 97, 109};
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < 10; ++row) {
      QLineEdit* box = d.digitEdit(side, row);
      // The columns of boxes are 48 apart, 30 and 78, as the two side labels are.
      EXPECT_EQ(box->geometry(), QRect(side == 0 ? 30 : 78, rowTop[row], 6, 12));
      EXPECT_FALSE(box->hasFrame());
      EXPECT_EQ(box->maxLength(), 1);
    }
  }
  EXPECT_EQ(w.state().Digits, Filled(0, 0));
}

// The callback acts while the dialog is showing and only gathers what it sees; the checks follow
// once AskDigits has returned.
TEST(DigitDialogTest, FirstShowingHasZerosEverywhereAndTheFocusOnOk) {
  Windows w;
  QStringList shown;
  QList<bool> enabled;
  QWidget* focus = nullptr;
  QList<QWidget*> tabs;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    shown = BoxTexts(d);
    for (int side = 0; side < 2; ++side) {
      for (int row = 0; row < 10; ++row) enabled << d.digitEdit(side, row)->isEnabled();
    }
    // Read before the Tab walk below, which moves the focus.
    focus = d.focusWidget();
    // The tab order: OK, Random, then side One's boxes and side Two's.
    for (int i = 0; i < 22; ++i) {
      // Noted before each Tab, so the first entry is the starting widget and the 22 entries are
      // the two buttons and twenty boxes.
      tabs << d.focusWidget();
      QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    }
    Button(d, "OK")->setFocus();
    PressOK(d);
  });
  AskDigits(w);
  EXPECT_EQ(player.showings(), 1);
  EXPECT_EQ(shown, Texts(Filled(0, 0)));
  EXPECT_EQ(enabled, QList<bool>(20, true));
  EXPECT_EQ(focus, Button(w.data, "OK"));
  ASSERT_EQ(tabs.size(), 22);
  EXPECT_EQ(tabs[0], Button(w.data, "OK"));
  EXPECT_EQ(tabs[1], Button(w.data, "Random"));
  // Entries 0 and 1 are the buttons, so box i is at 2 + i: i = 13 is side Two's row 3, found at
  // entry 15.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(tabs[2 + i], w.data.digitEdit(i / 10, i % 10)) << i;
  EXPECT_FALSE(w.data.isVisible());
  EXPECT_EQ(w.state().Digits, Filled(0, 0));
}

TEST(DigitDialogTest, OkStoresEveryBoxIncludingTheWinnersColumn) {
  Windows w;
  w.state().Attacker = 1;
  w.state().Digits = Filled(3, 7);
  QStringList shown;
  QList<bool> enabled;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    shown = BoxTexts(d);
    // The flags alternate between the sides: row 3 gives entry 6 for side One and entry 7 for side
    // Two.
    for (int row = 0; row < 10; ++row) enabled << d.digitEdit(0, row)->isEnabled() << d.digitEdit(1, row)->isEnabled();
    // Only the open column is typed into; side Two's sevens must come through OK unchanged.
    TypeInto(d, 0, QStringLiteral("0123456789"));
    PressOK(d);
  });
  AskDigits(w);
  // Side Two won: its column is greyed and shows its stored digits.
  EXPECT_EQ(shown, Texts(Filled(3, 7)));
  for (int row = 0; row < 10; ++row) {
    EXPECT_TRUE(enabled[2 * row]);
    EXPECT_FALSE(enabled[2 * row + 1]);
  }
  DigitTable expected = Filled(0, 7);
  for (int row = 0; row < 10; ++row) expected[0][row] = row;
  EXPECT_EQ(w.state().Digits, expected);
}

// The dialog answers the question it is asked; keeping the answer is the rules' part.
TEST(DigitDialogTest, AnswersWithItsDigitsAndStoresNothing) {
  Windows w;
  w.state().Digits = Filled(1, 1);
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    TypeInto(d, 1, QStringLiteral("9876543210"));
    PressOK(d);
  });
  // The question's digits differ from the ones in the state, so an answer built from the state
  // would show. Its second value, 0, keeps side One: the threes come back as they were and side
  // Two brings the typed digits.
  const DigitTable answer = w.main.AskDigits({Filled(3, 7), 0}).digits;
  DigitTable expected = Filled(3, 0);
  for (int row = 0; row < 10; ++row) expected[1][row] = 9 - row;
  EXPECT_EQ(answer, expected);
  EXPECT_EQ(w.state().Digits, Filled(1, 1));
}

struct BadBox {
  const char* text;  // UTF-8; empty for an emptied box
  int side, row;
};

// GoogleTest finds this by argument type and uses it to print the parameter in its messages, in
// place of the struct's raw bytes.
void PrintTo(const BadBox& b, std::ostream* out) { *out << '"' << b.text << "\" in " << b.side << ',' << b.row; }

class DigitCheckTest : public ::testing::TestWithParam<BadBox> {};

// Digits before the bad box are stored, the rest keep their old values, the
// error box shows, and the dialog stays open until the close box.
TEST_P(DigitCheckTest, StopsAtTheFirstBoxWithoutADigit) {
  const BadBox& bad = GetParam();
  Windows w;
  w.state().Digits = Filled(5, 5);
  // In place before OK is pressed, since the error box opens during that press and has to be
  // answered for the callback to go on.
  BoxAnswerer answerer;
  bool openAfterError = false;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    TypeInto(d, 0, QStringLiteral("0123456789"));
    TypeInto(d, 1, QStringLiteral("9876543210"));
    // Every box holds a digit before this one is spoiled, so a refusal can only come from this
    // box.
    SetBox(d, bad.side, bad.row, QString::fromUtf8(bad.text));
    PressOK(d);
    // Must be read between OK and the close, the only moment that tells a refused OK from an
    // accepted one.
    openAfterError = d.isVisible();
    d.close();
  });
  AskDigits(w);

  ASSERT_EQ(answerer.boxes().size(), 1u);
  const ShownBox& box = answerer.boxes()[0];
  EXPECT_EQ(box.caption, "Something wrong!");
  EXPECT_EQ(box.text, "You must enter numbers, can't chars");
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons.size(), 1);
  EXPECT_EQ(box.modality, Qt::ApplicationModal);
  EXPECT_TRUE(openAfterError);
  EXPECT_FALSE(w.data.isVisible());

  // The flat index of the bad box. For "a" in side Two's row 3 it is 13: entries 0 to 12 hold what
  // was typed, so row 2 has 7, while row 3 onwards keeps 5, although row 4 and later held digits
  // too.
  const int failing = 10 * bad.side + bad.row;
  for (int i = 0; i < 20; ++i) {
    const int side = i / 10, row = i % 10;
    const int typed = side == 0 ? row : 9 - row;
    EXPECT_EQ(w.state().Digits[side][row], i < failing ? typed : 5) << side << ' ' << row;
  }
}

// The ends are covered: a bad box at 0, 0 stores nothing, and one at 1, 9 stores nineteen digits.
// A blank or a sign is not taken for a number, and digits of other scripts are refused although
// Unicode classes them as digits.
INSTANTIATE_TEST_SUITE_P(Boxes, DigitCheckTest,
                         ::testing::Values(BadBox{"", 0, 0}, BadBox{"a", 1, 3}, BadBox{" ", 1, 3}, BadBox{"+", 0, 4},
                                           BadBox{"-", 1, 0}, BadBox{"$", 0, 9}, BadBox{"x", 1, 9},
                                           BadBox{"\xd9\xa3", 0, 1},  // Arabic-Indic three
                                           BadBox{"\xef\xbc\x95", 1, 5}));  // full-width five

TEST(DigitDialogTest, TheCloseBoxStoresNothing) {
  Windows w;
  w.state().Digits = Filled(4, 6);
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    TypeInto(d, 0, QStringLiteral("1111111111"));
    TypeInto(d, 1, QStringLiteral("2222222222"));
    d.close();
  });
  AskDigits(w);
  EXPECT_FALSE(w.data.isVisible());
  EXPECT_EQ(w.state().Digits, Filled(4, 6));
}

// One player serves both showings, which it counts from 1. The first is closed unsaved, so the
// second must be filled from the stored zeros and not from what the boxes last held.
TEST(DigitDialogTest, TypedTextIsNotCarriedIntoTheNextShowing) {
  Windows w;
  QStringList second;
  DialogPlayer player(w.data, [&](DigitDialog& d, int showing) {
    if (showing == 1) {
      TypeInto(d, 0, QStringLiteral("1234512345"));
      d.close();
    } else {
      second = BoxTexts(d);
      PressOK(d);
    }
  });
  AskDigits(w);
  AskDigits(w);
  EXPECT_EQ(second, Texts(Filled(0, 0)));
}

class EnterTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EnterTest, EnterInAnyBoxActsAsOk) {
  const auto [side, row] = GetParam();
  Windows w;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    TypeInto(d, 0, QStringLiteral("1212121212"));
    TypeInto(d, 1, QStringLiteral("3434343434"));
    // Sent to the tested box directly, because typing the columns has left the focus elsewhere.
    QTest::keyClick(d.digitEdit(side, row), Qt::Key_Return);
  });
  AskDigits(w);
  EXPECT_FALSE(w.data.isVisible());
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(w.state().Digits[0][r], r % 2 == 0 ? 1 : 2);
    EXPECT_EQ(w.state().Digits[1][r], r % 2 == 0 ? 3 : 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, EnterTest, ::testing::Values(std::pair{0, 0}, std::pair{0, 9}, std::pair{1, 4}));

// A QDialog normally closes on Escape; here it has to stay open with its typed digits intact,
// which the OK afterwards proves by storing them.
TEST(DigitDialogTest, EscapeDoesNothing) {
  Windows w;
  bool openAfterEscape = false;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    TypeInto(d, 0, QStringLiteral("9999999999"));
    QTest::keyClick(d.digitEdit(0, 2), Qt::Key_Escape);
    openAfterEscape = d.isVisible();
    PressOK(d);
  });
  AskDigits(w);
  EXPECT_TRUE(openAfterEscape);
  EXPECT_EQ(w.state().Digits, Filled(9, 0));
}

// The two ways differ in selection: a click only places the cursor, while tabbing into a line edit
// selects its text. Between them they cover a digit typed with and without a selection.
enum class Focus { Click, Tab };

struct Typing {
  const char* name;
  int keptSide;        // the greyed column, or kNobody
  Focus focus;         // how the first box gets the focus
  int side, row;       // the first box
  const char* typed;
  const char* columns;  // both columns afterwards, side One's first; "0" everywhere before
  int focusSide, focusRow;  // the box with the focus afterwards
};

void PrintTo(const Typing& t, std::ostream* out) { *out << t.name; }

class DigitTypingTest : public ::testing::TestWithParam<Typing> {};

// A typed character takes the box's place whether or not the box's digit is
// selected; after a digit the focus moves on to the next open box.
TEST_P(DigitTypingTest, ATypedDigitReplacesTheBoxsAndMovesOn) {
  const Typing& t = GetParam();
  Windows w;
  w.state().Attacker = static_cast<uint8_t>(t.keptSide);
  QString columns;
  QWidget* focus = nullptr;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    QLineEdit* first = d.digitEdit(t.side, t.row);
    if (t.focus == Focus::Click) {
      // The middle of a box 6 wide and 12 high.
      QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(3, 6));
      EXPECT_FALSE(first->hasSelectedText());
    } else {
      while (d.focusWidget() != first) QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(d.focusWidget(), first);
    // The focused box is looked up anew for each key, so the dialog's own moves spread the text.
    // "123" from side One's row 8 fills rows 8 and 9, then side Two's row 0, and leaves the focus
    // on row 1.
    for (const char c : std::string(t.typed)) QTest::keyClick(d.focusWidget(), c);
    columns = BoxTexts(d).join(QString());
    focus = d.focusWidget();
    d.close();
  });
  AskDigits(w);
  EXPECT_EQ(columns, QLatin1String(t.columns));
  EXPECT_EQ(focus, w.data.digitEdit(t.focusSide, t.focusRow));
}

// With a greyed column the round stays in the open one: "456" from side Two's row 8 fills rows 8
// and 9, then goes back to row 0, and the focus ends on row 1. A letter replaces the digit but
// does not move the focus.
INSTANTIATE_TEST_SUITE_P(
    Typed, DigitTypingTest,
    ::testing::Values(
        Typing{"ClickThenType", kNobody, Focus::Click, 0, 3, "7", "00070000000000000000", 0, 4},
        Typing{"DownTheColumn", kNobody, Focus::Click, 0, 0, "9876543210", "98765432100000000000", 1, 0},
        Typing{"OnIntoTheOtherColumn", kNobody, Focus::Click, 0, 8, "123", "00000000123000000000", 1, 1},
        Typing{"TheLastBoxGoesRoundToTheFirst", kNobody, Focus::Click, 1, 9, "5", "00000000000000000005", 0, 0},
        Typing{"TheGreyedColumnIsSkipped", 1, Focus::Click, 0, 9, "45", "50000000040000000000", 0, 1},
        Typing{"TheGreyedColumnOneIsSkipped", 0, Focus::Click, 1, 8, "456", "00000000006000000045", 1, 1},
        Typing{"TabThenType", kNobody, Focus::Tab, 0, 0, "31", "31000000000000000000", 0, 2},
        Typing{"TabIntoSideTwoThenType", kNobody, Focus::Tab, 1, 4, "8", "00000000000000800000", 1, 5},
        Typing{"ALetterStaysInItsBox", kNobody, Focus::Click, 1, 2, "x", "000000000000x0000000", 1, 2}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Before the first battle the generator has not been reseeded, so every run rolls
// the same digits; the fill stores nothing by itself.
TEST(RandomFillTest, FirstFillRollsTheSameDigitsInEveryRun) {
  QStringList runs[2];
  for (QStringList& rolled : runs) {
    // New windows in each round bring a fresh generator, without which the second run would go on
    // from the first one's state.
    Windows w;
    DialogPlayer player(w.data, [&](DigitDialog& d, int) {
      QTest::mouseClick(Button(d, "Random"), Qt::LeftButton);
      rolled = BoxTexts(d);
      d.close();
    });
    AskDigits(w);
    EXPECT_EQ(w.state().Digits, Filled(0, 0));
    EXPECT_EQ(GeneratorOf(w.game()).State(), kStateAfterOneFill);
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(runs[0], Texts(kFirstFill));
}

// Greying stops typing but not the fill: side One is the kept column here, yet its digits are
// rolled, and OK stores them with the others.
TEST(RandomFillTest, RollsTheGreyedColumnToo) {
  Windows w;
  w.state().Attacker = 0;
  QStringList rolled;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    QTest::mouseClick(Button(d, "Random"), Qt::LeftButton);
    rolled = BoxTexts(d);
    PressOK(d);
  });
  AskDigits(w);
  EXPECT_EQ(rolled, Texts(kFirstFill));
  EXPECT_EQ(w.state().Digits, kFirstFill);
}

enum class Nested { Ok, Close, Random };

void PrintTo(Nested n, std::ostream* out) { *out << (n == Nested::Ok ? "OK" : n == Nested::Close ? "close" : "Random"); }

// Something done while the digits roll: it runs inside the fill, at the first
// message processing after the first box has rolled.
void DuringFill(DigitDialog& d, std::function<void()> act) {
  // The handler needs the connection in order to end it, but connect returns it only after the
  // handler has been made; the shared pointer lets it be filled in afterwards.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(d.digitEdit(0, 0), &QLineEdit::textChanged, &d, [connection, act, &d] {
    // Once only: the box changes again in later passes and in a nested fill, and each change would
    // otherwise start act again.
    QObject::disconnect(*connection);
    // A zero timer leaves act to the next event processing, so it runs from the fill's own message
    // handling and not inside the box's change signal.
    QTimer::singleShot(0, &d, act);
  });
}

class NestedInFillTest : public ::testing::TestWithParam<Nested> {};

// OK, the close box or a second Random arrives while the first fill is still running. In each case
// the dialog must still be open right after the nested action; a requested close takes effect once
// the fill is over.
TEST_P(NestedInFillTest, TheFillEndsBeforeTheDialogCloses) {
  const Nested nested = GetParam();
  Windows w;
  w.state().Digits = Filled(8, 8);
  QStringList atNested;
  bool openAfterNested = false;
  QStringList afterFill;
  bool openAfterFill = false;
  DialogPlayer player(w.data, [&](DigitDialog& d, int) {
    DuringFill(d, [&] {
      atNested = BoxTexts(d);
      if (nested == Nested::Ok) PressOK(d);
      if (nested == Nested::Close) d.close();
      if (nested == Nested::Random) QTest::mouseClick(Button(d, "Random"), Qt::LeftButton);
      openAfterNested = d.isVisible();
    });
    // Returns only when the whole fill, with the nested action inside it, is done, so the two
    // lines below see the final state.
    QTest::mouseClick(Button(d, "Random"), Qt::LeftButton);
    afterFill = BoxTexts(d);
    openAfterFill = d.isVisible();
    // Only the nested Random leaves the dialog open, and it still has to be closed for AskDigits
    // to return.
    if (openAfterFill) PressOK(d);
  });
  AskDigits(w);

  EXPECT_EQ(player.showings(), 1);
  EXPECT_FALSE(w.data.isVisible());
  ASSERT_EQ(atNested.size(), 20);
  // Only the first box had rolled when the nested handler ran.
  EXPECT_EQ(atNested.mid(1), Texts(Filled(8, 8)).mid(1));
  EXPECT_TRUE(openAfterNested);
  DigitTable stored = w.state().Digits;
  switch (nested) {
    case Nested::Ok:
      EXPECT_FALSE(openAfterFill);
      // OK stored at the moment of the click: the first box's roll and nineteen eights.
      EXPECT_EQ(Texts(stored), atNested);  // the digits shown at the click
      EXPECT_NE(afterFill, atNested);      // later rolls stay in the boxes only
      EXPECT_EQ(GeneratorOf(w.game()).State(), kStateAfterOneFill);
      break;
    case Nested::Close:
      EXPECT_FALSE(openAfterFill);
      EXPECT_EQ(stored, Filled(8, 8));
      // The close does not cut the rolling short; all 200 draws are still made.
      EXPECT_EQ(GeneratorOf(w.game()).State(), kStateAfterOneFill);
      break;
    case Nested::Random:
      // The nested fill runs its ten passes before the outer one goes on.
      EXPECT_TRUE(openAfterFill);
      // 200 draws by the nested fill and 200 by the outer one.
      EXPECT_EQ(GeneratorOf(w.game()).State(), kStateAfterTwoFills);
      // Stored by the OK after the fill, so these are the digits the outer fill left in the boxes.
      EXPECT_EQ(Texts(stored), afterFill);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Handlers, NestedInFillTest, ::testing::Values(Nested::Ok, Nested::Close, Nested::Random));

}  // namespace
}  // namespace vald::test
