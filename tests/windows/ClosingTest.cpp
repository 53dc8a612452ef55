// Closing the main window at any moment of a battle ends the program with status 0
// at once: the tick unwinds without showing or drawing anything more. The close
// comes either from the program (the window's close, as the title bar's button
// asks it) or as a request from the window system (the task bar, the end of the
// session), which takes the window manager's path into Qt: the platform's queue of
// window system events, also while a message box or the digit dialog is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "UiTestSupport.h"
#include "ui/platform/Picture.h"

namespace vald::test {
namespace {

enum class Closer { Program, WindowSystem };

struct CloseCase {
  Moment moment;
  Closer closer;
};

std::string Name(const CloseCase& c) {
  return std::string(Name(c.moment)) + (c.closer == Closer::Program ? "ByTheProgram" : "ByTheWindowSystem");
}

void PrintTo(const CloseCase& c, std::ostream* out) { *out << Name(c); }

// A status that no close gives: the program was still running when the test gave up.
constexpr int kStillRunning = 99;

// What had been shown when the window closed.
struct Closing {
  bool done = false;
  int ticks = 0;
  size_t boxes = 0;
  int showings = 0;
  QString status;
  QImage fighters[2];
};

class ClosingTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosingTest, EndsTheProgramAtOnceWithStatusZeroAndNothingMoreShown) {
  const Moment moment = GetParam().moment;
  const Closer closer = GetParam().closer;
  Windows w;
  Closing closing;
  TickWatch* watchPointer = nullptr;
  BoxAnswerer* answererPointer = nullptr;
  DialogPlayer* playerPointer = nullptr;
  auto close = [&] {
    if (closing.done) return;
    closing = {true, watchPointer->ticks(), answererPointer->boxes().size(), playerPointer->showings(),
               w.Control<QLabel>("Status")->text(),
               {w.main.fighterImage(0)->picture(), w.main.fighterImage(1)->picture()}};
    if (closer == Closer::Program) {
      w.main.close();
    } else {
      // As the window manager asks, handled by the loop that runs now.
      QWindowSystemInterface::handleCloseEvent(w.main.windowHandle());
      QCoreApplication::processEvents();
    }
  };

  BoxAnswerer answerer(QMessageBox::Ok, [&](QMessageBox& box) {
    if ((moment == Moment::WinnerBox && box.windowTitle() == "Fight Result") ||
        (moment == Moment::LevelUpBox && box.windowTitle() == "Level UP") ||
        (moment == Moment::ErrorBoxOfTheDialog && box.windowTitle() == "Something wrong!")) {
      close();
    }
  });
  const DialogPlayer::Turn play = PlayDigits({"0123456789", "9876543210", "5555555555"});
  DialogPlayer player(w.data, [&](DigitDialog& d, int showing) {
    if (showing == 2 && !closing.done) {
      switch (moment) {
        case Moment::DigitDialog:
          return close();
        case Moment::ErrorBoxOfTheDialog:
          d.digitEdit(1, 4)->clear();
          return PressOK(d);
        case Moment::RandomFill:
          QObject::connect(d.digitEdit(0, 0), &QLineEdit::textChanged, &d, [&] { QTimer::singleShot(0, &w.main, close); });
          return QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Random")), Qt::LeftButton);
        default:
          break;
      }
    }
    play(d, showing);
  });
  TickWatch watch(*w.Control<QTimer>("ActionTimer"), [&](int tick) {
    if (moment != Moment::BetweenTicks || tick != 3) return true;
    // Instead of this tick: nothing is running or open.
    QTimer::singleShot(0, &w.main, close);
    return false;
  });
  watchPointer = &watch;
  answererPointer = &answerer;
  playerPointer = &player;

  int processings = 0;
  bool graveDrawn = false;
  CallHooks hooks(w, [&](const std::string& line, CallHooks::When when) {
    if (closing.done || when != CallHooks::When::Made) return;
    const std::string call = CallOf(line);
    if (call == "timer" && watch.ticks() > 0) processings = 0;
    if (call == "grave") graveDrawn = true;
    if (call != "process" || watch.ticks() < 2) return;
    ++processings;
    if ((moment == Moment::BeforeTheAction && processings == 1) ||
        (moment == Moment::DuringTheAction && processings == 2) || (moment == Moment::AtTheGrave && graveDrawn)) {
      QTimer::singleShot(0, &w.main, close);
    }
  });
  w.main.show();
  TypeSpeed(w, "1");
  QTimer::singleShot(0, &w.main, [&] {
    QTest::mouseClick(w.Control<QPushButton>("Start"), Qt::LeftButton);
    // Every win levels up.
    for (TFighter& f : w.state().Fighters) f.NextExp = 1;
  });
  QTimer hang;  // a hang, not a timing check
  hang.setSingleShot(true);
  QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
  hang.start(30'000);
  const int status = QCoreApplication::exec();

  ASSERT_TRUE(closing.done);
  EXPECT_EQ(status, 0);
  for (QWidget* window : QApplication::topLevelWidgets()) EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
  EXPECT_FALSE(w.Control<QTimer>("ActionTimer")->isActive());
  EXPECT_EQ(watch.ticks(), closing.ticks);
  EXPECT_EQ(answerer.boxes().size(), closing.boxes);
  EXPECT_EQ(player.showings(), closing.showings);
  EXPECT_EQ(w.Control<QLabel>("Status")->text(), closing.status);
  EXPECT_EQ(w.main.fighterImage(0)->picture(), closing.fighters[0]);
  EXPECT_EQ(w.main.fighterImage(1)->picture(), closing.fighters[1]);
}

std::vector<CloseCase> EveryMomentByBothClosers() {
  std::vector<CloseCase> cases;
  for (const Moment moment : {Moment::BetweenTicks, Moment::BeforeTheAction, Moment::DuringTheAction, Moment::AtTheGrave,
                              Moment::WinnerBox, Moment::LevelUpBox, Moment::DigitDialog, Moment::ErrorBoxOfTheDialog,
                              Moment::RandomFill}) {
    for (const Closer closer : {Closer::Program, Closer::WindowSystem}) cases.push_back({moment, closer});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Moments, ClosingTest, ::testing::ValuesIn(EveryMomentByBothClosers()),
                         [](const auto& tested) { return Name(tested.param); });

}  // namespace
}  // namespace vald::test
