/*
 * Runs the modal dialog in which the digits of two sides are entered, one column of boxes for
 * each. The decisions lie with entry_, which works on the boxes through this class: it reads,
 * writes and enables them, shows errors and hides the window. Buttons, pastes and kept champions
 * are handed to it. Ask fills the boxes, blocks in exec until the window is hidden, and returns
 * the entry's answer. While the odds are on, a changed box cancels the current request and starts
 * a short timer, so that a burst of changes leads to one new request.
 */
#include "ui/windows/DigitDialog.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "frontend/KeptEntryLabel.h"
#include "frontend/OddsAsked.h"
#include "text/OddsTexts.h"
#include "text/ShareTexts.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/ProcessMessages.h"
#include "ui/platform/StrToInt.h"
#include "ui/platform/WindowFont.h"
#include "ui/windows/OddsLabel.h"
#include "ui/windows/Placed.h"

namespace vald {

namespace {

constexpr int kRows = DigitEntry::kRows;

// The odds' lines below the columns, once asked for: room for three lines
// of the window's font, each of which may wrap once.
constexpr int kOddsMargin = 4;
constexpr int kOddsHeight = 96;
// A column's change waits this long for the next before the odds are asked
// anew: typing, a paste or the Random button's roll change many boxes at once.
constexpr int kOddsSettleMs = 50;

QPushButton* NewButton(QWidget* parent, const char* name, const std::string& caption, const layout::Place& place) {
  auto* button = new QPushButton(QString::fromStdString(caption), parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(Placed(place));
  return button;
}

QLabel* NewSideLabel(QWidget* parent, const char* name, const char* caption, const layout::Place& place) {
  auto* label = new QLabel(QLatin1String(caption), parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setGeometry(Placed(place));
  return label;
}

QLineEdit* NewDigitEdit(QWidget* parent, int side, int row) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("DigitEdits[%1][%2]").arg(side).arg(row));
  edit->setFrame(false);
  // The box is only six pixels wide: the digit gets all of it, without the
  // edit's usual inner margins.
  edit->setTextMargins(-2, 0, -2, 0);
  QFont small = edit->font();
  small.setPointSize(7);
  edit->setFont(small);
  edit->setMaxLength(1);
  edit->setGeometry(Placed(layout::DigitBox(side, row)));
  return edit;
}

}  // namespace

// The roll callback holds the session by reference, so the session must outlive the dialog.
DigitDialog::DigitDialog(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      entry_([&session] { return session.RollDigit(); }, *this, session.language()) {
  setObjectName(QStringLiteral("DigitDialog"));
  setWindowTitle(QStringLiteral("10 Data"));
  setFont(WindowFont());
  // Comes before the move, which centres the window by this size.
  setFixedSize(layout::kDialogClient.width, layout::kDialogClient.height);
  // Centred on the screen the first time; later showings keep the last position.
  move(screen()->availableGeometry().center() - rect().center());

  sideOneLabel_ = NewSideLabel(this, "SideOne", "One", layout::kSideOneLabel);
  sideTwoLabel_ = NewSideLabel(this, "SideTwo", "Two", layout::kSideTwoLabel);
  okButton_ = NewButton(this, "OK", session.texts().Ui(kTextOK), layout::kOkButton);
  okButton_->setDefault(true);
  randomButton_ = NewButton(this, "Random", session.texts().Ui(kTextRandom), layout::kRandomButton);
  // Goes to the entry and not to accept, so a click on OK does not close the dialog by itself.
  connect(okButton_, &QPushButton::clicked, this, [this] { entry_.Confirm(); });
  connect(randomButton_, &QPushButton::clicked, this, [this] { entry_.FillAtRandom(); });

  // Made after the buttons, so they follow them in the tab order.
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < kRows; ++row) {
      digitEdits_[side][row] = NewDigitEdit(this, side, row);
      // Lets eventFilter see the box's key presses and context menus before the box does.
      digitEdits_[side][row]->installEventFilter(this);
      connect(digitEdits_[side][row], &QLineEdit::textChanged, this, &DigitDialog::ColumnsChanged);
    }
  }
  okButton_->setFocus();

  odds_ = new OddsLabel(session.language(), this);
  // Lies just below the normal client area, where it has room only once ShowOdds makes the dialog
  // taller. Its height is 96 - 4 = 92 pixels, which leaves a margin at the bottom.
  odds_->setGeometry(kOddsMargin, layout::kDialogClient.height, layout::kDialogClient.width - 2 * kOddsMargin,
                     kOddsHeight - kOddsMargin);
  odds_->hide();
  oddsAgain_ = new QTimer(this);
  oddsAgain_->setSingleShot(true);
  oddsAgain_->setInterval(kOddsSettleMs);
  connect(oddsAgain_, &QTimer::timeout, this, &DigitDialog::AskOdds);
}

DigitAnswer DigitDialog::Ask(const DigitQuestion& question) {
  entry_.Show(question);
  // A friend's challenge: their champion stands for side One, greyed, in the first dialog.
  if (const std::optional<Champion>& challenger = session_.Challenger()) entry_.BringChampion(0, *challenger);
  // The window is not visible yet, so ColumnsChanged has ignored the boxes filled above; one
  // request here covers them all.
  if (oddsOn_) AskOdds();
  exec();
  // Without these two calls, a waiting timer or a running request would outlast the closed dialog.
  oddsAgain_->stop();
  odds_->Cancel();
  return entry_.Answer();
}

void DigitDialog::ShowOdds(bool on) {
  oddsOn_ = on;
  odds_->setVisible(on);
  setFixedSize(layout::kDialogClient.width, layout::kDialogClient.height + (on ? kOddsHeight : 0));
  if (on) {
    // While the dialog is hidden, setting the flag is enough: Ask makes the request at the next
    // opening.
    if (isVisible()) AskOdds();
  } else {
    oddsAgain_->stop();
    odds_->Cancel();
  }
}

void DigitDialog::ColumnsChanged() {
  if (!oddsOn_ || !isVisible()) return;
  // Cancelled at once, not when the timer fires, because the request was for digits that no longer
  // stand.
  odds_->Cancel();
  // Starting a running timer begins its wait again: changes at 0, 30 and 60 ms give one request at
  // 110 ms.
  oddsAgain_->start();
}

void DigitDialog::AskOdds() {
  // A direct call also covers a change still waiting, which would otherwise cause a second
  // request.
  oddsAgain_->stop();
  odds_->Ask(DialogOdds(entry_, session_));
}

// The window's close button arrives here through QDialog. The entry is told, and the window goes
// away only through Hide.
void DigitDialog::reject() { entry_.Close(); }

std::optional<int32_t> DigitDialog::BoxValue(int side, int row) { return StrToInt(digitEdits_[side][row]->text()); }

void DigitDialog::SetBoxText(int side, int row, const std::string& text) {
  digitEdits_[side][row]->setText(QString::fromStdString(text));
  // A changed text has already led there through textChanged; the second call just restarts the
  // wait.
  ColumnsChanged();
}

void DigitDialog::EnableBox(int side, int row, bool on) {
  digitEdits_[side][row]->setEnabled(on);
  // Enabling a box sends no textChanged, so the change has to be reported by hand.
  ColumnsChanged();
}

void DigitDialog::ShowError(const std::string& text, const std::string& caption) {
  ShowMessageBox(this, QString::fromStdString(text), QString::fromStdString(caption), BoxButtons::Ok);
}

// The qualified name is needed: a plain ProcessMessages() would call this method again without
// end.
void DigitDialog::ProcessMessages() { vald::ProcessMessages(); }

// Names the base class on purpose, as this class's own reject would go back to the entry instead
// of closing.
void DigitDialog::Hide() { QDialog::reject(); }

// Offers the clipboard to the entry, starting from this box's side and row. False means that the
// entry leaves the paste to the box, or that the box is not one of the digit boxes.
bool DigitDialog::PasteDigits(QLineEdit& box) {
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < kRows; ++row) {
      if (digitEdits_[side][row] != &box) continue;
      return entry_.Paste(side, row, QGuiApplication::clipboard()->text().toStdString()) != Pasted::AsUsual;
    }
  }
  return false;
}

void DigitDialog::ShowBoxMenu(QLineEdit& box, const QPoint& globalPos) {
  QMenu* menu = box.createStandardContextMenu();
  // popup returns at once, so the menu must outlive this function and delete itself when it
  // closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The box's own Paste is the entry that carries the paste key.
  const QString pasteKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions()) {
    if (!action->text().endsWith(pasteKey)) continue;
    // Cuts the box's own paste off this entry; otherwise both pastes would run on one click.
    disconnect(action, &QAction::triggered, &box, nullptr);
    connect(action, &QAction::triggered, &box, [this, &box] {
      if (!PasteDigits(box)) box.paste();
    });
  }
  const int side = SideOf(box);
  if (side >= 0 && box.isEnabled()) {
    const Language language = session_.language();
    menu->addSeparator();
    QAction* paste = menu->addAction(QString::fromStdString(ShareTextOf(language, ShareText::PasteChampion)));
    connect(paste, &QAction::triggered, &box, [this, &box] { PasteDigits(box); });
    AddKeptChampions(*menu->addMenu(QString::fromStdString(ShareTextOf(language, ShareText::BringBack))), side);
  }
  menu->addSeparator();
  AddDialogItems(*menu);
  menu->popup(globalPos);
}

void DigitDialog::AddDialogItems(QMenu& menu) {
  const Language language = session_.language();
  QAction* show = menu.addAction(QString::fromStdString(OddsTextOf(language, OddsText::Odds)));
  show->setCheckable(true);
  show->setChecked(oddsOn_);
  // Connected after setChecked, so that ticking the item for the current state does not call
  // ShowOdds.
  connect(show, &QAction::toggled, this, &DigitDialog::ShowOdds);
  // The callback may be unset, so the item is offered only when there is something to call.
  if (session_.ChallengeFought() && shareBattle_) {
    QAction* share = menu.addAction(QString::fromStdString(ShareTextOf(language, ShareText::ShareBattle)));
    connect(share, &QAction::triggered, this, [this] { shareBattle_(); });
  }
}

void DigitDialog::contextMenuEvent(QContextMenuEvent* event) {
  // Here exec blocks until the menu closes, so it can live on the stack, unlike the box menu.
  QMenu menu(this);
  AddDialogItems(menu);
  menu.exec(event->globalPos());
}

int DigitDialog::SideOf(const QLineEdit& box) const {
  for (int side = 0; side < 2; ++side) {
    for (const QLineEdit* edit : digitEdits_[side]) {
      if (edit == &box) return side;
    }
  }
  return -1;
}

void DigitDialog::AddKeptChampions(QMenu& menu, int side) {
  const std::vector<KeptChampion>& entries = session_.Kept().Entries();
  if (entries.empty()) {
    // A greyed line that explains the empty list, so that the submenu does not open with nothing
    // in it.
    menu.addAction(QString::fromStdString(session_.EmptyKeptNote()))->setEnabled(false);
    return;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::optional<Champion> champion = session_.KeptChampion(i);
    // An entry that yields no champion is left out; i still counts it, so the later ones keep
    // their right index.
    if (!champion) continue;
    const QString when =
        QDateTime::fromMSecsSinceEpoch(entries[i].wonAtMs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QAction* bring =
        menu.addAction(QString::fromStdString(KeptEntryLabel(session_.game(), champion->fighter)).arg(when));
    // The champion is captured by value, so the action does not depend on the kept list staying
    // unchanged.
    connect(bring, &QAction::triggered, this, [this, side, champion] { entry_.BringChampion(side, *champion); });
  }
}

// Puts a typed character in place of the box's text and, after a digit, moves the focus on.
// Returns true when the key is used up; false leaves it to the box, as for Backspace, Tab or a
// shortcut with Ctrl.
bool DigitDialog::TypeInto(QLineEdit& box, const QKeyEvent& key) {
  const QString typed = key.text();
  if (typed.size() != 1 || !typed.at(0).isPrint() ||
      (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    return false;
  }
  box.setText(typed);
  const int side = SideOf(box);
  // Another printable character, such as a letter, is still shown in the box, but the focus stays
  // there.
  if (side < 0 || typed.at(0) < QLatin1Char('0') || typed.at(0) > QLatin1Char('9')) return true;
  // The next open box: down the column, then on through the other one, round to the top.
  int row = 0;
  while (digitEdits_[side][row] != &box) ++row;
  for (int step = 1; step < 2 * kRows; ++step) {
    // Numbers the boxes of both columns in one ring. Were kRows 5, the last box of side 1 would
    // give (5 + 4 + 1) % 10 = 0, the top of side 0. The loop ends before it comes back to the
    // starting box, so if no other box is enabled, the focus stays.
    const int at = (side * kRows + row + step) % (2 * kRows);
    QLineEdit* next = digitEdits_[at / kRows][at % kRows];
    if (next->isEnabled()) {
      // As Tab does: the next box's digit is selected, to be typed over.
      next->setFocus(Qt::TabFocusReason);
      break;
    }
  }
  return true;
}

bool DigitDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box != nullptr && event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    // When the entry leaves the paste alone, false lets the key go on to the box, which then
    // pastes by itself.
    if (key.matches(QKeySequence::Paste)) return PasteDigits(*box);
    if (TypeInto(*box, key)) return true;
  }
  if (box != nullptr && event->type() == QEvent::ContextMenu) {
    ShowBoxMenu(*box, static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void DigitDialog::keyPressEvent(QKeyEvent* event) {
  // There is no cancel button: Escape does nothing.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace vald
