// valdrim-screenshots DIR: renders the main window mid-battle in English and in
// Chinese, and the digit dialog, to DIR/battle-en.png, battle-zh.png and
// digits.png. The windows are the real ones, on Qt's offscreen platform and on a
// scripted clock, so every run writes the same files.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "core/Random.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/windows/DigitDialog.h"
#include "ui/windows/MainWindow.h"

namespace vald {
namespace {

// A Crusader (side One) against a Wizard (side Two). At the sixth action the
// Wizard's Fire Bolt burns the Crusader; at the seventeenth the Crusader wins,
// and the dialog asks for side Two's new digits.
constexpr uint32_t kClockStart = 12 * 3'600'000;  // noon
constexpr uint32_t kClockStep = 1'000;
const char* const kDigits[] = {"7777777777", "3333333333", "2024061517"};
constexpr int kBattleShotTicks = 6;

// The two windows of one run, played by a script: each showing of the dialog
// gets the next digits, every message box is answered with its first button.
class ScriptedRun : public QObject {
 public:
  explicit ScriptedRun(Language language)
      : clock_(kClockStart, kClockStep), main_(clock_, language), data_(main_.digitDialog()) {
    data_.installEventFilter(this);
    timer_ = main_.findChild<QTimer*>(QStringLiteral("ActionTimer"));
    timer_->installEventFilter(this);
    speed_ = main_.findChild<QLineEdit*>(QStringLiteral("Speed"));
    SetMessageBoxAnswerer([](QMessageBox& box) { box.buttons().constFirst()->click(); });
  }
  ~ScriptedRun() override { SetMessageBoxAnswerer({}); }

  // The main window as it stands after the given number of actions.
  QImage BattleAfter(int ticks) {
    stopAtTick_ = ticks + 1;
    Play();
    return main_.grab().toImage();
  }

  // The dialog at its second showing, once the loser's digits are typed in.
  QImage DialogForTheLoser() {
    grabAtShowing_ = 2;
    Play();
    return dialogShot_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &data_ && event->type() == QEvent::Show && !event->spontaneous()) {
      const int showing = ++showings_;
      // Posted: runs once the dialog's modal loop is running.
      QTimer::singleShot(0, this, [this, showing] { AnswerDialog(showing); });
    }
    if (watched == timer_ && event->type() == QEvent::Timer && ++ticks_ == stopAtTick_) {
      // Swallowed: the window keeps what the last action showed, the battle still
      // running; the picture shows the speed at start.
      timer_->stop();
      speed_->setText(QStringLiteral("250"));
      loop_.quit();
      return true;
    }
    return false;
  }

 private:
  // Runs the battle at the fastest speed until the script stops it.
  void Play() {
    speed_->setText(QStringLiteral("1"));
    if (!main_.isVisible()) {
      main_.show();
      main_.findChild<QPushButton*>(QStringLiteral("Start"))->click();
    } else {
      timer_->start();
    }
    loop_.exec();
  }

  void AnswerDialog(int showing) {
    for (int side = 0; side < 2; ++side) {
      if (!data_.digitEdit(side, 0)->isEnabled()) continue;
      // Both sides' digits first, then the challenger's for every loser.
      const QString digits = QString::fromLatin1(kDigits[showing == 1 ? side : 2]);
      for (int row = 0; row < 10; ++row) data_.digitEdit(side, row)->setText(digits.mid(row, 1));
    }
    if (showing == grabAtShowing_) {
      dialogShot_ = data_.grab().toImage();
      // The battle goes on to the first tick after the dialog, and stops there.
      stopAtTick_ = ticks_ + 1;
    }
    data_.findChild<QPushButton*>(QStringLiteral("OK"))->click();
  }

  SteppingClock clock_;
  MainWindow main_;
  DigitDialog& data_;
  QTimer* timer_;
  QLineEdit* speed_;
  QEventLoop loop_;
  QImage dialogShot_;
  int ticks_ = 0;
  int showings_ = 0;
  int stopAtTick_ = -1;
  int grabAtShowing_ = -1;
};

bool Save(const QImage& image, const QString& file) {
  if (image.save(file, "PNG")) return true;
  std::cerr << "valdrim-screenshots: cannot write " << file.toStdString() << '\n';
  return false;
}

}  // namespace
}  // namespace vald

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: valdrim-screenshots DIR\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Twice the size, as on a high-density screen: software centres show large
  // pictures, and the pixel art grows in whole blocks.
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  // A steady text cursor: a blinking one would be caught on or off by chance.
  QApplication::setCursorFlashTime(0);
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::cerr << "valdrim-screenshots: cannot make " << argv[1] << '\n';
    return 1;
  }

  bool saved = true;
  {
    vald::ScriptedRun english(vald::Language::English);
    saved &= vald::Save(english.BattleAfter(vald::kBattleShotTicks), dir + QStringLiteral("/battle-en.png"));
    saved &= vald::Save(english.DialogForTheLoser(), dir + QStringLiteral("/digits.png"));
  }
  {
    vald::ScriptedRun chinese(vald::Language::Chinese);
    saved &= vald::Save(chinese.BattleAfter(vald::kBattleShotTicks), dir + QStringLiteral("/battle-zh.png"));
  }
  return saved ? 0 : 1;
}
