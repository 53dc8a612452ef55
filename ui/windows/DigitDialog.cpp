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

#include "frontend/KeptEntryLabel.h"
#include "text/ShareTexts.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/ProcessMessages.h"
#include "ui/platform/StrToInt.h"
#include "ui/platform/WindowFont.h"
#include "ui/windows/ChampionKeeping.h"
#include "ui/windows/Placed.h"

namespace vald {

namespace {

constexpr int kRows = DigitEntry::kRows;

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

DigitDialog::DigitDialog(Game& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      game_(game),
      entry_(game.generator(), *this, game.language()) {
  setObjectName(QStringLiteral("DigitDialog"));
  setWindowTitle(QStringLiteral("10 Data"));
  setFont(WindowFont());
  setFixedSize(layout::kDialogClient.width, layout::kDialogClient.height);
  // Centred on the screen the first time; later showings keep the last position.
  move(screen()->availableGeometry().center() - rect().center());

  sideOneLabel_ = NewSideLabel(this, "SideOne", "One", layout::kSideOneLabel);
  sideTwoLabel_ = NewSideLabel(this, "SideTwo", "Two", layout::kSideTwoLabel);
  okButton_ = NewButton(this, "OK", game.texts().Ui(kTextOK), layout::kOkButton);
  okButton_->setDefault(true);
  randomButton_ = NewButton(this, "Random", game.texts().Ui(kTextRandom), layout::kRandomButton);
  connect(okButton_, &QPushButton::clicked, this, [this] { entry_.Confirm(); });
  connect(randomButton_, &QPushButton::clicked, this, [this] { entry_.FillAtRandom(); });

  // Made after the buttons, so they follow them in the tab order.
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < kRows; ++row) {
      digitEdits_[side][row] = NewDigitEdit(this, side, row);
      digitEdits_[side][row]->installEventFilter(this);
    }
  }
  okButton_->setFocus();
}

DigitAnswer DigitDialog::Ask(const DigitQuestion& question) {
  entry_.Show(question);
  exec();
  return entry_.Answer();
}

void DigitDialog::reject() { entry_.Close(); }

std::optional<int32_t> DigitDialog::BoxValue(int side, int row) { return StrToInt(digitEdits_[side][row]->text()); }

void DigitDialog::SetBoxText(int side, int row, const std::string& text) {
  digitEdits_[side][row]->setText(QString::fromStdString(text));
}

void DigitDialog::EnableBox(int side, int row, bool on) { digitEdits_[side][row]->setEnabled(on); }

void DigitDialog::ShowError(const std::string& text, const std::string& caption) {
  ShowMessageBox(this, QString::fromStdString(text), QString::fromStdString(caption), BoxButtons::Ok);
}

void DigitDialog::ProcessMessages() { vald::ProcessMessages(); }

void DigitDialog::Hide() { QDialog::reject(); }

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
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The box's own Paste is the entry that carries the paste key.
  const QString pasteKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions()) {
    if (!action->text().endsWith(pasteKey)) continue;
    disconnect(action, &QAction::triggered, &box, nullptr);
    connect(action, &QAction::triggered, &box, [this, &box] {
      if (!PasteDigits(box)) box.paste();
    });
  }
  const int side = SideOf(box);
  if (side >= 0 && box.isEnabled()) {
    const Language language = game_.language();
    menu->addSeparator();
    QAction* paste = menu->addAction(QString::fromStdString(ShareTextOf(language, ShareText::PasteChampion)));
    connect(paste, &QAction::triggered, &box, [this, &box] { PasteDigits(box); });
    AddKeptChampions(*menu->addMenu(QString::fromStdString(ShareTextOf(language, ShareText::BringBack))), side);
  }
  menu->popup(globalPos);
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
  const Language language = game_.language();
  if (!keeping_ || keeping_->Kept().Entries().empty()) {
    menu.addAction(QString::fromStdString(ShareTextOf(language, ShareText::NoneKept)))->setEnabled(false);
    return;
  }
  for (const KeptChampion& kept : keeping_->Kept().Entries()) {
    const ReadChampion read = ReadChampionCode(kept.code);
    if (read.problem != CodeProblem::None) continue;
    const QString when = QDateTime::fromMSecsSinceEpoch(kept.wonAtMs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QAction* bring =
        menu.addAction(QString::fromStdString(KeptEntryLabel(game_, read.champion.fighter)).arg(when));
    const Champion champion = read.champion;
    connect(bring, &QAction::triggered, this, [this, side, champion] { entry_.BringChampion(side, champion); });
  }
}

bool DigitDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box != nullptr && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    return PasteDigits(*box);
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
