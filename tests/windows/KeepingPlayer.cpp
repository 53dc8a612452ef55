// The whole program played without end, battle after battle at speed 1, by a
// player who answers every box and confirms every digit dialog: the program that
// the kept-file test kills in the middle of a battle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "UiTestSupport.h"
#include "ui/windows/RunValdGame.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vald::test::BoxAnswerer answerer(QMessageBox::No);
  vald::test::ProgramPlayer player([](vald::MainWindow& main) {
    auto* speed = main.findChild<QLineEdit*>(QStringLiteral("Speed"));
    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("1"));
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("Start")), Qt::LeftButton);
  });
  return vald::RunValdGame();
}
