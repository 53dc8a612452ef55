// A save killed at any moment leaves the kept file whole: some version the saver
// wrote, at least the last one it had finished, never part of one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "SavedVersions.h"
#include "ui/platform/KeptChampionsFile.h"

namespace vald {
namespace {

// Reads the saver's lines until `count` saves are reported; returns the last one.
int WaitForSaves(QProcess& saver, int count) {
  int last = 0;
  for (int seen = 0; seen < count;) {
    if (!saver.canReadLine() && !saver.waitForReadyRead()) return last;
    while (saver.canReadLine()) {
      last = saver.readLine().trimmed().toInt();
      ++seen;
    }
  }
  return last;
}

TEST(KeptChampionsCrash, AKilledSaveLeavesAWholeVersion) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("valdrim/champions"));

  // Killed after a different number of saves, and a little later or sooner after
  // reading of the last, so that the kill falls in different parts of a save.
  const int savesBeforeKill[] = {1, 2, 3, 5, 8, 13, 21, 34};
  for (int round = 0; round < static_cast<int>(std::size(savesBeforeKill)); ++round) {
    SCOPED_TRACE(round);
    QProcess saver;
    saver.start(QStringLiteral(VALDRIM_CHAMPIONS_SAVER), {path});
    ASSERT_TRUE(saver.waitForStarted());
    const int reported = WaitForSaves(saver, savesBeforeKill[round]);
    ASSERT_GT(reported, 0) << saver.readAllStandardError().toStdString();
    std::this_thread::sleep_for(std::chrono::microseconds(round * 150));
    saver.kill();
    ASSERT_TRUE(saver.waitForFinished());
    ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit);

    const std::optional<std::string> text = ReadKeptText(path);
    ASSERT_TRUE(text.has_value());
    const std::optional<KeptChampions> loaded = KeptChampions::Parse(*text, test::SavedCodeValid);
    ASSERT_TRUE(loaded.has_value()) << *text;
    ASSERT_FALSE(loaded->Entries().empty());
    const int version = static_cast<int>(loaded->Entries().front().wonAtMs);
    EXPECT_GE(version, reported);
    EXPECT_EQ(*loaded, test::SavedVersion(version));
  }
}

}  // namespace
}  // namespace vald
