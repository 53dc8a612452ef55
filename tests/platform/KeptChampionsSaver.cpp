// The crash test's saver: saves version 1, 2, 3... of the test's lists to the file
// its argument names, one after another, and writes each version's number on a
// line of its own once that version is saved. It runs until it is killed, or
// until nobody reads its output any more (the write then ends it).
#include <cstdio>

#include "SavedVersions.h"
#include "ui/platform/KeptChampionsFile.h"

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  for (int version = 1; version < 1'000'000; ++version) {
    if (!vald::WriteKeptText(path, vald::test::SavedVersion(version).Text())) return 1;
    if (std::printf("%d\n", version) < 0 || std::fflush(stdout) != 0) return 1;
  }
  return 0;
}
