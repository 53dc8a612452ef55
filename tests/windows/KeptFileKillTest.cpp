// The kept file survives the program killed in the middle of a battle: what is
// on disk is always a whole list, with every champion kept before the kill.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "frontend/ChampionCode.h"
#include "ui/platform/KeptChampionsFile.h"

namespace vald {
namespace {

// The champions in the file as it is now, read without setting anything aside;
// -1 while there is no whole list (no file yet).
int KeptNow(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = file.readAll();
  const auto kept = KeptChampions::Parse(std::string_view(text.constData(), text.size()), ReadsAsChampion);
  return kept ? static_cast<int>(kept->Entries().size()) : -1;
}

TEST(KeptFile, SurvivesTheProgramKilledMidBattle) {
  for (const int wins : {1, 2, 4, 7}) {
    QTemporaryDir state;
    const QString path = state.filePath(QStringLiteral("valdrim/champions"));
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(VALDRIM_KEEPING_PLAYER), {});
    ASSERT_TRUE(game.waitForStarted());

    // Every whole list seen on the way holds at least as many as the one before.
    int seen = -1;
    for (int polls = 0; seen < wins && polls < 60000; ++polls) {
      const int now = KeptNow(path);
      if (now >= 0) {
        ASSERT_GE(now, seen);
        seen = now;
      }
      ASSERT_EQ(game.state(), QProcess::Running) << "the program ended by itself";
      QThread::msleep(1);
    }
    ASSERT_GE(seen, wins);
    ::kill(static_cast<pid_t>(game.processId()), SIGKILL);
    ASSERT_TRUE(game.waitForFinished());

    const LoadedChampions loaded = LoadKeptChampions(path, ReadsAsChampion);
    EXPECT_TRUE(loaded.setAsidePath.isEmpty()) << "killed after " << wins;
    EXPECT_GE(static_cast<int>(loaded.champions.Entries().size()), std::min(seen, 10));
  }
}

}  // namespace
}  // namespace vald
