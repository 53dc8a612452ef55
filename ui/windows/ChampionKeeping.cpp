#include "ui/windows/ChampionKeeping.h"

#include <QDateTime>
#include <cstdio>

#include "ui/platform/KeptChampionsFile.h"

namespace vald {

std::optional<std::string> ChampionKeeping::Read() { return ReadKeptText(path_); }

void ChampionKeeping::Write(const std::string& text) {
  // The battle goes on whether or not the disk takes it; the file before stays whole.
  if (!path_.isEmpty() && !WriteKeptText(path_, text)) {
    std::fprintf(stderr, "valdrim: could not keep the champion in %s\n", qPrintable(path_));
  }
}

std::string ChampionKeeping::SetAside() { return SetKeptFileAside(path_).toStdString(); }

int64_t ChampionKeeping::NowMs() { return QDateTime::currentMSecsSinceEpoch(); }

}  // namespace vald
