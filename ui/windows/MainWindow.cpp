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

#include "ui/pictures/ImageDrawing.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/Labels.h"
#include "ui/platform/Picture.h"
#include "ui/platform/UpDown.h"
#include "ui/platform/VirtualKeys.h"
#include "ui/platform/WindowFont.h"
#include "ui/windows/Placed.h"

namespace vald {

namespace {

constexpr int kSlowest = 1000;
constexpr int kStartSpeed = 250;

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

}  // namespace

MainWindow::MainWindow(Clock& clock, Language language)
    : QWidget(nullptr, kFrame), game_(clock, language), pictures_(LoadPictures()) {
  game_.SetDisplay(*this);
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
  Status = NewLabel(this, layout::kStatusLine.left, layout::kStatusLine.top);
  Status->setObjectName(QStringLiteral("Status"));
  // Only the window's colour lies behind it: a new line repaints the label alone.
  Status->setAutoFillBackground(true);
  SpeedLabel = NewLabel(this, layout::kSpeedLabel.left, layout::kSpeedLabel.top);
  SpeedLabel->setObjectName(QStringLiteral("SpeedLabel"));
  SetCaption(SpeedLabel, QString::fromStdString(game_.texts().Ui(kTextSpeed)));
  Strip = new Picture(this);
  Strip->setObjectName(QStringLiteral("Strip"));
  Strip->SetPicture(pictures_.Strip);
  Strip->SetSeeThrough(true);
  Strip->setGeometry(Placed(layout::kStrip));

  Start = new QPushButton(QString::fromStdString(game_.texts().Ui(kTextStart)), this);
  Start->setObjectName(QStringLiteral("Start"));
  Start->setGeometry(Placed(layout::kStartButton));
  Start->setDefault(true);
  Speed = new QLineEdit(this);
  Speed->setObjectName(QStringLiteral("Speed"));
  Speed->setFrame(false);
  Speed->setGeometry(Placed(layout::kSpeedBox));
  SpeedUD = new UpDown(Speed, 1, kSlowest, kStartSpeed, this);
  SpeedUD->setObjectName(QStringLiteral("SpeedUD"));
  SpeedUD->setGeometry(Placed(layout::kSpeedArrows));
  setTabOrder(Start, Speed);

  ActionTimer = new QTimer(this);
  ActionTimer->setObjectName(QStringLiteral("ActionTimer"));
  ActionTimer->setTimerType(Qt::PreciseTimer);
  ActionTimer->setInterval(SpeedUD->Position());

  connect(Start, &QPushButton::clicked, this, &MainWindow::StartClick);
  connect(ActionTimer, &QTimer::timeout, this, &MainWindow::ActionTimerTimer);
  connect(SpeedUD, &UpDown::Changing, this, &MainWindow::SpeedUDChanging);
  connect(Speed, &QLineEdit::textChanged, this, &MainWindow::SpeedChange);

  CreateSide(0);
  CreateSide(1);
  // The edit box, the arrows and the button stand above every label and picture.
  Speed->raise();
  SpeedUD->raise();
  Start->raise();
  Start->setFocus();

  // Key preview: the restore keys see every key press of this window first.
  qApp->installEventFilter(this);
}

void MainWindow::CreateSide(int side) {
  FighterImages[side] = new Picture(this);
  FighterImages[side]->setGeometry(Placed(layout::FighterImage(side)));
  FighterImages[side]->SetSeeThrough(true);
  // Nothing behind a fighter ever changes: a new drawing repaints the fighter alone.
  FighterImages[side]->SetPaintsBackdrop(true);

  QFont bold = font();
  bold.setBold(true);
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  for (int row = 0; row < kStatRows; ++row) {
    const layout::Place valuePlace = layout::ValueLabel(side, row);
    Label* value = NewLabel(this, valuePlace.left, valuePlace.top);
    value->setFont(bold);
    value->setPalette(blue);
    ValueLabels[side][row] = value;

    const layout::Place captionPlace = layout::CaptionLabel(side, row);
    Label* caption = NewLabel(this, captionPlace.left, captionPlace.top);
    // Covers the other side's over-long bars behind its text.
    caption->setAutoFillBackground(true);
    SetCaption(caption, QString::fromStdString(game_.texts().Ui(row)));
    CaptionLabels[side][row] = caption;
  }

  for (int row = kFirstBarRow; row < kStatRows; ++row) {
    auto* bar = new Picture(this);
    bar->SetPicture(MakeStatBarImage(pictures_.Progress));
    bar->setGeometry(Placed(layout::StatBar(side, row)));
    bar->lower();
    StatBars[side][row - kFirstBarRow] = bar;
    barMaxima_[side][row - kFirstBarRow] = kMaxAttribute;
  }
}

void MainWindow::StartClick() { game_.StartClick(); }

void MainWindow::ActionTimerTimer() { game_.ActionTimerTimer(); }

void MainWindow::SpeedUDChanging() { SetInterval(SpeedUD->Position()); }

void MainWindow::SpeedChange() { SetInterval(SpeedUD->Position()); }

void MainWindow::SetInterval(int ms) {
  // A new interval restarts a running timer's wait; the same one leaves it alone.
  if (ActionTimer->interval() != ms) ActionTimer->setInterval(ms);
}

void MainWindow::FormKeyDown(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  game_.RestoreKeys(VirtualKey(event), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key press reaches this window first, then the control with the focus: seen
  // here once, and passed on.
  if (event->type() == QEvent::KeyPress && !closed_ && watched == static_cast<QObject*>(windowHandle())) {
    FormKeyDown(*static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Start is the default button: Enter that no control has used presses it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Start->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  closed_ = true;
  ActionTimer->stop();
  event->accept();
  // The digit dialog and any open box go at once, with the window they belong to.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child->isWindow() && child->isVisible()) child->hide();
  }
  // Ends the main loop and every loop nested in it (a message box, the digit
  // dialog); a tick that is still on the stack unwinds through display calls that
  // now do nothing. The widgets are destroyed only when the program has left its
  // main loop.
  QCoreApplication::exit(0);
}

}  // namespace vald
