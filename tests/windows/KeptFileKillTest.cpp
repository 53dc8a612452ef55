// The kept file survives the program killed in the middle of a battle: what is
// on disk is always a whole list, with every champion kept before the kill.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "frontend/ChampionCode.h"
#include "frontend/KeptChampions.h"

namespace vald {
namespace {

// When the newest champion in the file as it is now won, read without setting
// anything aside; -1 while there is no whole list (no file yet).
int64_t NewestNow(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = file.readAll();
  const auto kept = KeptChampions::Parse(std::string_view(text.constData(), text.size()), ReadsAsChampion);
  if (!kept) return -1;
  return kept->Entries().empty() ? 0 : kept->Entries().front().wonAtMs;
}

TEST(KeptFile, SurvivesTheProgramKilledMidBattle) {
  // A winner is kept once a battle is won and again once its experience is
  // counted, each time newest: killed after that many keeps seen.
  for (const int keeps : {1, 2, 4, 7}) {
    QTemporaryDir state;
    const QString path = state.filePath(QStringLiteral("valdrim/champions"));
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(VALDRIM_KEEPING_PLAYER), {});
    ASSERT_TRUE(game.waitForStarted());

    // Every whole list seen on the way has its newest champion no older than the one before.
    int64_t newest = -1;
    int seen = 0;
    for (int polls = 0; seen < keeps && polls < 60000; ++polls) {
      const int64_t now = NewestNow(path);
      if (now >= 0) {
        ASSERT_GE(now, newest);
        if (now > newest) ++seen;
        newest = now;
      }
      ASSERT_EQ(game.state(), QProcess::Running) << "the program ended by itself";
      QThread::msleep(1);
    }
    ASSERT_GE(seen, keeps);
    ::kill(static_cast<pid_t>(game.processId()), SIGKILL);
    ASSERT_TRUE(game.waitForFinished());

    // A whole list, nothing set aside, with every keep seen before the kill.
    EXPECT_GE(NewestNow(path), newest) << "killed after " << keeps;
  }
}

}  // namespace
}  // namespace vald
