#include "ui/windows/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "text/ShareTexts.h"
#include "text/Title.h"
#include "ui/pictures/ImageDrawing.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/Labels.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/Picture.h"
#include "ui/platform/UpDown.h"
#include "ui/platform/VirtualKeys.h"
#include "ui/platform/WindowFont.h"
#include "ui/platform/WindowNote.h"
#include "ui/windows/DigitDialog.h"
#include "ui/windows/Placed.h"
#include "ui/windows/ReplayWindow.h"

namespace vald {

namespace {

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

}  // namespace

MainWindow::MainWindow(Clock& clock, Language language, Closing closing)
    : QWidget(nullptr, kFrame),
      session_(clock, language),
      closing_(closing),
      pictures_(LoadPictures()),
      fighterPictures_(PixelsOf(pictures_.All), PixelsOf(pictures_.Images)) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(QString::fromLatin1(kTitle));
  setFixedSize(layout::kMainClient.width, layout::kMainClient.height);
  setFont(WindowFont());
  QPalette buttonFace = palette();
  buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
  setPalette(buttonFace);
  setAutoFillBackground(true);
  move(screen()->availableGeometry().center() - rect().center());

  // The status line, the speed label and the strip first: they lie behind the
  // fighters and the stat labels.
  statusLabel_ = NewLabel(this, layout::kStatusLine.left, layout::kStatusLine.top);
  statusLabel_->setObjectName(QStringLiteral("Status"));
  // Only the window's colour lies behind it: a new line repaints the label alone.
  statusLabel_->setAutoFillBackground(true);
  speedLabel_ = NewLabel(this, layout::kSpeedLabel.left, layout::kSpeedLabel.top);
  speedLabel_->setObjectName(QStringLiteral("SpeedLabel"));
  SetCaption(speedLabel_, QString::fromStdString(session_.texts().Ui(kTextSpeed)));
  strip_ = new Picture(this);
  strip_->setObjectName(QStringLiteral("Strip"));
  strip_->SetPicture(pictures_.Strip);
  strip_->SetSeeThrough(true);
  strip_->setGeometry(Placed(layout::kStrip));

  startButton_ = new QPushButton(QString::fromStdString(session_.texts().Ui(kTextStart)), this);
  startButton_->setObjectName(QStringLiteral("Start"));
  startButton_->setGeometry(Placed(layout::kStartButton));
  startButton_->setDefault(true);
  speedBox_ = new QLineEdit(this);
  speedBox_->setObjectName(QStringLiteral("Speed"));
  speedBox_->setFrame(false);
  speedBox_->setGeometry(Placed(layout::kSpeedBox));
  speedArrows_ = new UpDown(speedBox_, layout::kFastestSpeed, layout::kSlowestSpeed, layout::kStartSpeed, this);
  speedArrows_->setObjectName(QStringLiteral("SpeedUD"));
  speedArrows_->setGeometry(Placed(layout::kSpeedArrows));
  setTabOrder(startButton_, speedBox_);

  actionTimer_ = new QTimer(this);
  actionTimer_->setObjectName(QStringLiteral("ActionTimer"));
  actionTimer_->setTimerType(Qt::PreciseTimer);
  actionTimer_->setInterval(speedArrows_->Position());

  connect(startButton_, &QPushButton::clicked, this, [this] { session_.StartClick(); });
  connect(actionTimer_, &QTimer::timeout, this, [this] { session_.ActionTimerTimer(); });
  connect(speedArrows_, &UpDown::Changing, this, &MainWindow::applySpeed);
  connect(speedBox_, &QLineEdit::textChanged, this, &MainWindow::applySpeed);

  CreateSide(0);
  CreateSide(1);
  // The edit box, the arrows and the button stand above every label and picture.
  speedBox_->raise();
  speedArrows_->raise();
  startButton_->raise();
  startButton_->setFocus();
  note_ = new WindowNote(this);

  // Key preview: the restore keys see every key press of this window first.
  qApp->installEventFilter(this);

  digitDialog_ = new DigitDialog(session_, this);
  digitDialog_->OfferShare([this] { Share(ShareWhat::Battle); });
  session_.Attach(*this, this, nullptr);
}

MainWindow::~MainWindow() = default;

void MainWindow::Attach(ChampionShelf* shelf, TraceLines* lines) { session_.Attach(*this, this, shelf, lines); }

void MainWindow::CreateSide(int side) {
  fighterImages_[side] = new Picture(this);
  fighterImages_[side]->setGeometry(Placed(layout::FighterImage(side)));
  fighterImages_[side]->SetSeeThrough(true);
  // Nothing behind a fighter ever changes: a new drawing repaints the fighter alone.
  fighterImages_[side]->SetPaintsBackdrop(true);

  QFont bold = font();
  bold.setBold(true);
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  for (int row = 0; row < kStatRows; ++row) {
    const layout::Place valuePlace = layout::ValueLabel(side, row);
    Label* value = NewLabel(this, valuePlace.left, valuePlace.top);
    value->setFont(bold);
    value->setPalette(blue);
    valueLabels_[side][row] = value;

    const layout::Place captionPlace = layout::CaptionLabel(side, row);
    Label* caption = NewLabel(this, captionPlace.left, captionPlace.top);
    // Covers the other side's over-long bars behind its text.
    caption->setAutoFillBackground(true);
    SetCaption(caption, QString::fromStdString(session_.texts().Ui(row)));
    captionLabels_[side][row] = caption;
  }

  for (int row = kFirstBarRow; row < kStatRows; ++row) {
    auto* bar = new Picture(this);
    bar->SetPicture(MakeStatBarImage(pictures_.Progress));
    bar->setGeometry(Placed(layout::StatBar(side, row)));
    bar->lower();
    statBars_[side][row - kFirstBarRow] = bar;
    barMaxima_[side][row - kFirstBarRow] = kMaxAttribute;
  }
}

void MainWindow::ReplayChanged() {
  const ReplayState state = session_.Replay();
  QString title = QString::fromLatin1(kTitle);
  if (state != ReplayState::None) {
    const ShareText said = state == ReplayState::Ended ? ShareText::ReplayEnded : ShareText::ReplayShowing;
    title += QStringLiteral(" - ") + QString::fromStdString(ShareTextOf(session_.language(), said));
  }
  setWindowTitle(title);
  // At its end the replay says what Start does now, beside Start and over the
  // window, where the rules' own status line stays as the replay left it.
  const QString next = state == ReplayState::Ended
                           ? QString::fromStdString(ShareTextOf(session_.language(), ShareText::ReplayEndedNext))
                           : QString();
  startButton_->setToolTip(next);
  if (next.isEmpty()) {
    note_->hide();
  } else {
    note_->ShowUntilHidden(next);
  }
}

void MainWindow::WinnerChanged() {
  if (session_.ChallengeFought()) {
    note_->ShowUntilHidden(QString::fromStdString(ShareTextOf(session_.language(), ShareText::ChallengeShareBack)));
  }
}

void MainWindow::ShowMessage(const std::string& text, const std::string& caption) {
  ShowMessageBox(this, QString::fromStdString(text), QString::fromStdString(caption), BoxButtons::Ok);
}

void MainWindow::applySpeed() {
  // A new interval restarts a running timer's wait; the same one leaves it alone.
  const int ms = speedArrows_->Position();
  if (actionTimer_->interval() != ms) actionTimer_->setInterval(ms);
}

void MainWindow::passRestoreKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  session_.RestoreKeys(VirtualKey(event), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key press reaches this window first, then the control with the focus: seen
  // here once, and passed on.
  if (event->type() == QEvent::KeyPress && watched == static_cast<QObject*>(windowHandle())) {
    passRestoreKey(*static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Start is the default button: Enter that no control has used presses it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    startButton_->click();
    return;
  }
  // F2 copies the code of the last winner; F-keys without Ctrl or Alt restore nothing.
  if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
    if (const std::optional<std::string>& code = session_.LastWinnerCode()) {
      CopyCode(*code, ShareTextOf(session_.language(), ShareText::Copied));
    }
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  session_.CloseDisplay();
  actionTimer_->stop();
  event->accept();
  // The digit dialog and any open box go at once, with the window they belong to.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child->isWindow() && child->isVisible()) child->hide();
  }
  for (MainWindow* replay : replayWindows()) replay->close();
  // A replay's window goes alone; it stays made, as a tick of its own may still be on the stack.
  if (closing_ == Closing::ClosesWindow) return;
  // Ends the main loop and every loop nested in it (a message box, the digit
  // dialog); a tick that is still on the stack unwinds through display calls that
  // now do nothing. The widgets are destroyed only when the program has left its
  // main loop.
  QCoreApplication::exit(0);
}

}  // namespace vald
