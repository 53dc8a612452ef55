// Closing the main window at any moment of a battle ends everything at once:
// the tick unwinds without showing or drawing anything more.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "HookDisplay.h"
#include "UiTestSupport.h"

namespace vald::test {
namespace {

enum class Moment {
  BetweenTicks,
  BeforeTheAction,
  DuringTheAction,
  AtTheGrave,
  WhileTheWinnerBoxIsOpen,
  WhileTheDigitDialogIsOpen,
  DuringTheRandomFill,
};

const char* Name(Moment m) {
  switch (m) {
    case Moment::BetweenTicks: return "BetweenTicks";
    case Moment::BeforeTheAction: return "BeforeTheAction";
    case Moment::DuringTheAction: return "DuringTheAction";
    case Moment::AtTheGrave: return "AtTheGrave";
    case Moment::WhileTheWinnerBoxIsOpen: return "WhileTheWinnerBoxIsOpen";
    case Moment::WhileTheDigitDialogIsOpen: return "WhileTheDigitDialogIsOpen";
    case Moment::DuringTheRandomFill: return "DuringTheRandomFill";
  }
  return "";
}

void PrintTo(Moment m, std::ostream* out) { *out << Name(m); }

// Where the closing happened, and what had been shown by then.
struct Closing {
  bool done = false;
  int ticks = 0;
  size_t boxes = 0;
  int showings = 0;
  QString status;
};

class ClosingTest : public ::testing::TestWithParam<Moment> {};

TEST_P(ClosingTest, EndsAtOnceWithNothingMoreShown) {
  const Moment moment = GetParam();
  Windows w;
  Closing closing;
  TickWatch* watchPointer = nullptr;
  BoxAnswerer* answererPointer = nullptr;
  DialogPlayer* playerPointer = nullptr;
  auto close = [&] {
    closing = {true, watchPointer->ticks(), answererPointer->boxes().size(), playerPointer->showings(),
               w.Control<QLabel>("Status")->text()};
    w.main.close();
  };

  BoxAnswerer answerer(QMessageBox::Ok, [&](QMessageBox&) {
    if (moment == Moment::WhileTheWinnerBoxIsOpen && !closing.done) close();
  });
  const DialogPlayer::Turn play = PlayDigits({"0123456789", "9876543210", "5555555555"});
  DialogPlayer player(w.data, [&](DigitDialog& d, int showing) {
    if (showing == 2 && moment == Moment::WhileTheDigitDialogIsOpen) return close();
    if (showing == 2 && moment == Moment::DuringTheRandomFill) {
      QObject::connect(d.digitEdit(0, 0), &QLineEdit::textChanged, &d, [&] {
        if (!closing.done) QTimer::singleShot(0, &w.main, close);
      });
      QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Random")), Qt::LeftButton);
      return;
    }
    play(d, showing);
  });
  TickWatch watch(*w.Control<QTimer>("ActionTimer"));
  watchPointer = &watch;
  answererPointer = &answerer;
  playerPointer = &player;

  int processings = 0;
  bool graveDrawn = false;
  HookDisplay hooks(w.main, [&](const std::string& call, HookDisplay::When when) {
    if (closing.done || when != HookDisplay::When::Before) return;
    if (call == "SetTimerOn" && watch.ticks() > 0) processings = 0;
    if (call == "DrawGrave") graveDrawn = true;
    if (call != "ProcessMessages" || watch.ticks() < 2) return;
    ++processings;
    const bool now = (moment == Moment::BeforeTheAction && processings == 1) ||
                     (moment == Moment::DuringTheAction && processings == 2) ||
                     (moment == Moment::AtTheGrave && graveDrawn);
    if (now) QTimer::singleShot(0, &w.main, close);
  });
  w.game().SetDisplay(hooks);
  w.main.show();
  TypeSpeed(w, "1");
  QTest::mouseClick(w.Control<QPushButton>("Start"), Qt::LeftButton);
  if (moment == Moment::BetweenTicks) {
    RunUntil([&] { return watch.ticks() >= 2; });
    close();
  }
  RunUntil([&] { return closing.done; });
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

  EXPECT_FALSE(w.main.isVisible());
  for (QWidget* window : QApplication::topLevelWidgets()) EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
  EXPECT_FALSE(w.Control<QTimer>("ActionTimer")->isActive());
  EXPECT_EQ(watch.ticks(), closing.ticks);
  EXPECT_EQ(answerer.boxes().size(), closing.boxes);
  EXPECT_EQ(player.showings(), closing.showings);
  EXPECT_EQ(w.Control<QLabel>("Status")->text(), closing.status);
}

INSTANTIATE_TEST_SUITE_P(Moments, ClosingTest,
                         ::testing::Values(Moment::BetweenTicks, Moment::BeforeTheAction, Moment::DuringTheAction,
                                           Moment::AtTheGrave, Moment::WhileTheWinnerBoxIsOpen,
                                           Moment::WhileTheDigitDialogIsOpen, Moment::DuringTheRandomFill),
                         [](const auto& tested) { return std::string(Name(tested.param)); });

}  // namespace
}  // namespace vald::test
