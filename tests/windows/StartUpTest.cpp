// The program from its first box to its exit status.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "UiTestSupport.h"
#include "ui/windows/RunValdGame.h"

namespace vald::test {
namespace {

bool MainWindowShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<TValdMain*>(window) && window->isVisible()) return true;
  }
  return false;
}

// Plays the program's windows as they appear: act on the main window once it
// shows, and answer the digit dialog with OK.
class Player : public QObject {
 public:
  explicit Player(std::function<void(TValdMain&)> onMain) : onMain_(std::move(onMain)) { qApp->installEventFilter(this); }
  QString startCaption;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    if (auto* main = qobject_cast<TValdMain*>(watched)) {
      startCaption = main->findChild<QPushButton*>(QStringLiteral("Start"))->text();
      QTimer::singleShot(0, main, [this, main] { onMain_(*main); });
    }
    if (auto* dialog = qobject_cast<TValdData*>(watched)) QTimer::singleShot(0, dialog, [dialog] { PressOK(*dialog); });
    return false;
  }

 private:
  std::function<void(TValdMain&)> onMain_;
};

struct Answer {
  QMessageBox::StandardButton button;
  const char* helpStart;
  const char* startCaption;
};

void PrintTo(const Answer& a, std::ostream* out) { *out << a.startCaption; }

class StartUpTest : public ::testing::TestWithParam<Answer> {};

TEST_P(StartUpTest, LanguagePromptThenHelpThenTheMainWindow) {
  const Answer& a = GetParam();
  std::vector<bool> mainShownAtBox;
  BoxAnswerer answerer(a.button, [&](QMessageBox&) { mainShownAtBox.push_back(MainWindowShown()); });
  Player player([](TValdMain& main) { main.close(); });

  EXPECT_EQ(RunValdGame(), 0);

  ASSERT_EQ(answerer.boxes().size(), 2u);
  const ShownBox& prompt = answerer.boxes()[0];
  EXPECT_EQ(prompt.caption, "Language [語言]");
  EXPECT_EQ(prompt.text, "Use Chinese Version? [使用中文版本?]");
  EXPECT_EQ(prompt.buttons.size(), 2);
  EXPECT_EQ(prompt.icon, QMessageBox::NoIcon);
  EXPECT_EQ(prompt.modality, Qt::ApplicationModal);
  const ShownBox& help = answerer.boxes()[1];
  EXPECT_TRUE(help.text.startsWith(QString::fromUtf8(a.helpStart))) << help.text.toStdString();
  EXPECT_EQ(help.text.count(QLatin1Char('\n')), 9);  // ten lines
  EXPECT_FALSE(help.text.contains(QLatin1Char('\r')));
  EXPECT_EQ(help.buttons.size(), 1);
  EXPECT_EQ(help.icon, QMessageBox::NoIcon);
  EXPECT_EQ(mainShownAtBox, (std::vector<bool>{false, false}));
  EXPECT_EQ(player.startCaption, QString::fromUtf8(a.startCaption));
}

INSTANTIATE_TEST_SUITE_P(Answers, StartUpTest,
                         ::testing::Values(Answer{QMessageBox::Yes, "這是一個當你", "開始"},
                                           Answer{QMessageBox::No, "This is a good way", "Start"}),
                         [](const auto& tested) {
                           return std::string(tested.param.button == QMessageBox::Yes ? "Chinese" : "English");
                         });

// Closed while the winner's box is open, in the middle of the tick that ended a
// battle: the program ends, and ends well.
TEST(ExitTest, ClosingMidBattleEndsTheProgramWithStatusZero) {
  int fightResults = 0;
  BoxAnswerer answerer(QMessageBox::No, [&](QMessageBox& box) {
    if (box.windowTitle() != QLatin1String("Fight Result")) return;
    ++fightResults;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<TValdMain*>(window)) window->close();
    }
  });
  Player player([](TValdMain& main) {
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
