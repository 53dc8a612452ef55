// Runs the window tests on Qt's offscreen platform: no display, no person.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace {

// Closing the main window asks the application to quit, and from then on every
// modal loop returns at once. A short main loop after each test clears that, so
// that the tests also run one after another in one process.
class ClearQuit : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ClearQuit);
  return RUN_ALL_TESTS();
}
