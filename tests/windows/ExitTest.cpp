// The program's exit status when it is closed in the middle of a battle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "UiTestSupport.h"
#include "ui/windows/RunValdGame.h"

namespace vald::test {
namespace {

// Closed while the winner's box is open, in the middle of the tick that ended a
// battle: the program ends, and ends well.
TEST(ExitTest, ClosingMidBattleEndsTheProgramWithStatusZero) {
  int fightResults = 0;
  BoxAnswerer answerer(QMessageBox::No, [&](QMessageBox& box) {
    if (box.windowTitle() != QLatin1String("Fight Result")) return;
    ++fightResults;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<MainWindow*>(window)) window->close();
    }
  });
  ProgramPlayer player([](MainWindow& main) {
    auto* speed = main.findChild<QLineEdit*>(QStringLiteral("Speed"));
    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("1"));
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);
  });

  EXPECT_EQ(RunValdGame(), 0);
  EXPECT_EQ(fightResults, 1);
  EXPECT_EQ(answerer.boxes().back().caption, "Fight Result");
}

}  // namespace
}  // namespace vald::test
