/*
 * Drives the real Qt windows as a user would and watches them, largely through event filters that
 * see an event before its receiver does. DialogPlayer and ProgramPlayer answer a Show event with a
 * zero-delay single shot, since the dialog's own loop is not yet running when the event arrives.
 * TickWatch counts timer events and can swallow them. RunUntil is the common wait, and PlayBattles
 * joins it to a TickWatch and the showings a DialogPlayer has counted.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/platform/MessageBoxes.h"

namespace vald::test {

// Members are built in the order the struct declares them: the clock before the window that
// receives it, and the window before its dialog is taken by reference.
Windows::Windows(Language language, uint32_t clockStart, uint32_t clockStep)
    : clock(clockStart, clockStep), main(clock, language), data(main.digitDialog()) {}

void TypeInto(DigitDialog& dialog, int side, const QString& characters) {
  for (int row = 0; row < characters.size(); ++row) {
    QLineEdit* box = dialog.digitEdit(side, row);
    box->setFocus();
    // With the old content selected, the typed character replaces it instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, characters.mid(row, 1));
  }
}

void PressOK(DigitDialog& dialog) {
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
}

DialogPlayer::DialogPlayer(DigitDialog& dialog, Turn turn) : dialog_(dialog), turn_(std::move(turn)) {
  dialog_.installEventFilter(this);
}

bool DialogPlayer::eventFilter(QObject* watched, QEvent* event) {
  // Spontaneous Show events come from the window system, as when a minimised window is restored,
  // and do not count as a showing.
  if (watched == &dialog_ && event->type() == QEvent::Show && !event->spontaneous()) {
    const int showing = ++showings_;
    // Posted: runs once the dialog's modal loop is running.
    QTimer::singleShot(0, this, [this, showing] { turn_(dialog_, showing); });
  }
  return false;
}

DialogPlayer::Turn PlayDigits(std::vector<std::string> digits) {
  // The list needs at least two entries. The counter lives in the closure and starts after the two
  // opening entries: with four entries, showings 2, 3 and 4 use entries 2, 3 and, by the modulo,
  // 0.
  return [digits = std::move(digits), next = size_t{2}](DigitDialog& dialog, int showing) mutable {
    if (showing == 1) {
      TypeInto(dialog, 0, QString::fromStdString(digits[0]));
      TypeInto(dialog, 1, QString::fromStdString(digits[1]));
    } else {
      // The column open for typing marks the loser, so the first box of side 0 is enough to tell
      // the sides apart.
      const int loser = dialog.digitEdit(0, 0)->isEnabled() ? 0 : 1;
      TypeInto(dialog, loser, QString::fromStdString(digits[next++ % digits.size()]));
    }
    PressOK(dialog);
  };
}

TickWatch::TickWatch(QTimer& timer, Before before) : timer_(timer), before_(std::move(before)) {
  timer_.installEventFilter(this);
}

bool TickWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &timer_ && event->type() == QEvent::Timer &&
      static_cast<QTimerEvent*>(event)->timerId() == timer_.timerId()) {
    const int tick = ++ticks_;
    // Returning true keeps the event from the timer, so no timeout is emitted, yet the swallowed
    // tick stays counted in ticks().
    if (before_ && !before_(tick)) return true;
  }
  return false;
}

void PlayBattles(Windows& windows, const DialogPlayer& player, int battles) {
  windows.main.show();
  TypeSpeed(windows, "1");
  QTimer* timer = windows.Control<QTimer>("ActionTimer");
  bool done = false;
  TickWatch watch(*timer, [&](int) {
    // The first showing opens battle 1 and each battle's end brings one more, so for two battles
    // the third showing marks the end. The next tick is then swallowed before the rules can act on
    // it.
    if (player.showings() > battles) {
      timer->stop();
      done = true;
      return false;
    }
    return true;
  });
  QTest::mouseClick(windows.Control<QPushButton>("Start"), Qt::LeftButton);
  RunUntil([&] { return done; });
}

void TypeSpeed(Windows& windows, const char* ms) {
  QLineEdit* speed = windows.Control<QLineEdit>("Speed");
  speed->setFocus();
  speed->selectAll();
  QTest::keyClicks(speed, QString::fromLatin1(ms));
}

BoxAnswerer::BoxAnswerer(QMessageBox::StandardButton answer, std::function<void(QMessageBox&)> before) {
  SetMessageBoxAnswerer([this, answer, before](QMessageBox& box) {
    ShownBox shown{box.windowTitle(), box.text(), box.icon(), {}, box.windowModality()};
    for (QAbstractButton* button : box.buttons()) shown.buttons << button->text();
    // Recorded before the callback runs, so boxes() already holds this box while the callback
    // acts.
    boxes_.push_back(shown);
    if (before) before(box);
    QAbstractButton* button = box.button(answer);
    if (!button) button = box.buttons().constFirst();
    if (box.isVisible()) QTest::mouseClick(button, Qt::LeftButton);
  });
}

// The installed lambda holds this object's address, so it must not outlive the object.
BoxAnswerer::~BoxAnswerer() { SetMessageBoxAnswerer({}); }

void ChooseFromMenu(QWidget& widget, QPoint at, const QString& text) {
  bool chosen = false;
  // Posted before the menu is opened, because it has to run while sendEvent below is still
  // handling the menu; `chosen` is checked as soon as that call returns. The captured locals stay
  // alive for the same reason.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == text) {
        EXPECT_TRUE(action->isEnabled()) << text.toStdString();
        action->trigger();
        chosen = true;
      }
    }
    // Closes the menu even when no action matched, so that an open menu cannot hold up the test.
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &event);
  EXPECT_TRUE(chosen) << text.toStdString();
}

QString NoteShown(MainWindow& window) {
  auto* note = window.findChild<QLabel*>(QStringLiteral("Note"));
  return note != nullptr && note->isVisible() ? note->text() : QString();
}

void RunUntil(const std::function<bool()>& stop) {
  QDeadlineTimer hang(60'000);
  QTimer wake;  // so that a quiet loop still looks at the deadline
  wake.start(100);
  while (!stop()) {
    // The failure is not fatal: the caller carries on after the return with its condition still
    // false.
    if (hang.hasExpired()) {
      ADD_FAILURE() << "still waiting after a minute";
      return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void WaitPastADueTick(const QTimer& timer) {
  bool passed = false;
  // A precise timer is used because a coarse one may fire a little early. An interval of 3 ms
  // gives a wait of 6 ms.
  QTimer::singleShot(2 * timer.interval(), Qt::PreciseTimer, [&passed] { passed = true; });
  RunUntil([&passed] { return passed; });
}

const char* Name(Moment moment) {
  switch (moment) {
    case Moment::BetweenTicks: return "BetweenTicks";
    case Moment::BeforeTheAction: return "BeforeTheAction";
    case Moment::DuringTheAction: return "DuringTheAction";
    case Moment::AtTheGrave: return "AtTheGrave";
    case Moment::WinnerBox: return "WinnerBox";
    case Moment::LevelUpBox: return "LevelUpBox";
    case Moment::DigitDialog: return "DigitDialog";
    case Moment::ErrorBoxOfTheDialog: return "ErrorBoxOfTheDialog";
    case Moment::RandomFill: return "RandomFill";
  }
  return "";
}

void PrintTo(Moment moment, std::ostream* out) { *out << Name(moment); }

ProgramPlayer::ProgramPlayer(std::function<void(MainWindow&)> onMain) : onMain_(std::move(onMain)) {
  // Filtering on the application shows this object the events of every window, including those
  // created later; the QApplication must therefore exist first.
  qApp->installEventFilter(this);
}

bool ProgramPlayer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || event->spontaneous()) return false;
  if (auto* main = qobject_cast<MainWindow*>(watched)) {
    startCaption = main->findChild<QPushButton*>(QStringLiteral("Start"))->text();
    // The window is the context object, so the call is dropped if the window is destroyed before
    // it runs.
    QTimer::singleShot(0, main, [this, main] { onMain_(*main); });
  }
  if (auto* dialog = qobject_cast<DigitDialog*>(watched)) QTimer::singleShot(0, dialog, [dialog] { PressOK(*dialog); });
  return false;
}

CallHooks::CallHooks(Windows& windows, Hook hook) : windows_(windows), hook_(std::move(hook)) {
  windows_.main.Attach(nullptr, this);
}

// Uses the window again, so the Windows object must outlive the hooks.
CallHooks::~CallHooks() { windows_.main.Attach(nullptr); }

// A line without a space is returned whole, since find then gives npos: "grave" stays "grave".
std::string CallOf(const std::string& line) { return line.substr(0, line.find(' ')); }

DigitTable AskDigits(Windows& windows) {
  BattleState& state = windows.state();
  state.Digits = windows.main.AskDigits({state.Digits, state.Attacker}).digits;
  return state.Digits;
}

}  // namespace vald::test
