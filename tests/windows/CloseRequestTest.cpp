// A close request from the window system (the title bar's close button, the task
// bar, the end of the session) ends the program with status 0 at any moment, also
// while a message box or the digit dialog is open. The request takes the window
// manager's path into Qt: the platform's queue of window system events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "UiTestSupport.h"

namespace vald::test {
namespace {

enum class Moment {
  NothingOpen,
  WinnerBox,
  LevelUpBox,
  DigitDialog,
  ErrorBoxOfTheDialog,
  RandomFill,
};

const char* Name(Moment m) {
  switch (m) {
    case Moment::NothingOpen: return "NothingOpen";
    case Moment::WinnerBox: return "WinnerBox";
    case Moment::LevelUpBox: return "LevelUpBox";
    case Moment::DigitDialog: return "DigitDialog";
    case Moment::ErrorBoxOfTheDialog: return "ErrorBoxOfTheDialog";
    case Moment::RandomFill: return "RandomFill";
  }
  return "";
}

void PrintTo(Moment m, std::ostream* out) { *out << Name(m); }

// A status that no close gives: the program was still running when the test gave up.
constexpr int kStillRunning = 99;

class CloseRequestTest : public ::testing::TestWithParam<Moment> {};

TEST_P(CloseRequestTest, EndsTheProgramWithStatusZero) {
  const Moment moment = GetParam();
  Windows w;
  bool requested = false;
  size_t boxesAtRequest = 0;
  int showingsAtRequest = 0;
  // Asks as the window manager does, and lets the loop that runs now handle it.
  auto request = [&] {
    if (requested) return;
    requested = true;
    QWindowSystemInterface::handleCloseEvent(w.main.windowHandle());
    QCoreApplication::processEvents();
  };

  BoxAnswerer* answererPointer = nullptr;
  BoxAnswerer answerer(QMessageBox::Ok, [&](QMessageBox& box) {
    const bool now = (moment == Moment::WinnerBox && box.windowTitle() == "Fight Result") ||
                     (moment == Moment::LevelUpBox && box.windowTitle() == "Level UP") ||
                     (moment == Moment::ErrorBoxOfTheDialog && box.windowTitle() == "Something wrong!");
    if (!now || requested) return;
    boxesAtRequest = answererPointer->boxes().size();
    request();
  });
  answererPointer = &answerer;
  DialogPlayer* playerPointer = nullptr;
  const DialogPlayer::Turn play = PlayDigits({"0123456789", "9876543210", "5555555555"});
  DialogPlayer player(w.data, [&](DigitDialog& d, int showing) {
    if (showing == 2 && !requested) {
      showingsAtRequest = playerPointer->showings();
      boxesAtRequest = answerer.boxes().size();
      switch (moment) {
        case Moment::DigitDialog:
          return request();
        case Moment::ErrorBoxOfTheDialog:
          d.digitEdit(1, 4)->clear();
          return PressOK(d);
        case Moment::RandomFill:
          QObject::connect(d.digitEdit(0, 0), &QLineEdit::textChanged, &d, request);
          return QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Random")), Qt::LeftButton);
        default:
          break;
      }
    }
    play(d, showing);
  });
  playerPointer = &player;
  TickWatch watch(*w.Control<QTimer>("ActionTimer"), [&](int tick) {
    if (moment != Moment::NothingOpen || tick != 3) return true;
    // Instead of this tick: nothing is running or open.
    QTimer::singleShot(0, &w.main, request);
    return false;
  });

  w.main.show();
  TypeSpeed(w, "1");
  QTimer::singleShot(0, &w.main, [&] {
    QTest::mouseClick(w.Control<QPushButton>("Start"), Qt::LeftButton);
    // Every win levels up.
    for (TFighter& f : w.game().state().Fighters) f.NextExp = 1;
  });
  QTimer hang;  // a hang, not a timing check
  hang.setSingleShot(true);
  QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
  hang.start(30'000);
  const int status = QCoreApplication::exec();

  EXPECT_TRUE(requested);
  EXPECT_EQ(status, 0);
  for (QWidget* window : QApplication::topLevelWidgets()) EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
  EXPECT_FALSE(w.Control<QTimer>("ActionTimer")->isActive());
  // Nothing more was shown after the request.
  if (moment != Moment::NothingOpen) {
    EXPECT_EQ(answerer.boxes().size(), boxesAtRequest);
    EXPECT_EQ(player.showings(), moment == Moment::WinnerBox || moment == Moment::LevelUpBox ? 1 : showingsAtRequest);
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseRequestTest,
                         ::testing::Values(Moment::NothingOpen, Moment::WinnerBox, Moment::LevelUpBox,
                                           Moment::DigitDialog, Moment::ErrorBoxOfTheDialog, Moment::RandomFill),
                         [](const auto& tested) { return std::string(Name(tested.param)); });

}  // namespace
}  // namespace vald::test
