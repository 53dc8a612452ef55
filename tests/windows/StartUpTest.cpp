// The program's start: the language prompt, the help and then the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <vector>

#include "UiTestSupport.h"
#include "ui/windows/RunValdGame.h"

namespace vald::test {
namespace {

// Runs the whole program once for each answer to the language prompt, and checks the two boxes and
// then the caption on the main window's Start button. The search through the top-level windows is
// made as each box appears, which shows that the main window waits for both. The player closes the
// main window once it shows, and so lets RunValdGame return.
bool MainWindowShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<MainWindow*>(window) && window->isVisible()) return true;
  }
  return false;
}

struct Answer {
  QMessageBox::StandardButton button;
  // Compared only with the beginning of the help text.
  const char* helpStart;
  const char* startCaption;
};

void PrintTo(const Answer& a, std::ostream* out) { *out << a.startCaption; }

class StartUpTest : public ::testing::TestWithParam<Answer> {};

TEST_P(StartUpTest, LanguagePromptThenHelpThenTheMainWindow) {
  const Answer& a = GetParam();
  std::vector<bool> mainShownAtBox;
  // The answerer and the player must exist before RunValdGame is called, as it returns only when
  // the program has ended.
  BoxAnswerer answerer(a.button, [&](QMessageBox&) { mainShownAtBox.push_back(MainWindowShown()); });
  ProgramPlayer player([](MainWindow& main) { main.close(); });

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
                           // Named by the button and not by the caption, because a test name may
                           // hold only ASCII letters, digits and underscores.
                           return std::string(tested.param.button == QMessageBox::Yes ? "Chinese" : "English");
                         });

}  // namespace
}  // namespace vald::test
