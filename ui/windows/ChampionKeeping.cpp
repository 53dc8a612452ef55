#include "ui/windows/ChampionKeeping.h"

#include <QDateTime>
#include <cstdio>

#include "ui/platform/KeptChampionsFile.h"

namespace vald {

QString ChampionKeeping::Load() {
  if (path_.isEmpty()) return {};
  LoadedChampions loaded = LoadKeptChampions(path_, ReadsAsChampion);
  kept_ = std::move(loaded.champions);
  return loaded.setAsidePath;
}

void ChampionKeeping::Keep(const Champion& champion) {
  lastWinner_ = ChampionCode(champion);
  if (path_.isEmpty()) return;
  kept_.Add({*lastWinner_, QDateTime::currentMSecsSinceEpoch()});
  // The battle goes on whether or not the disk takes it; the file before stays whole.
  if (!SaveKeptChampions(path_, kept_)) {
    std::fprintf(stderr, "valdrim: could not keep the champion in %s\n", qPrintable(path_));
  }
}

}  // namespace vald
