// The champions the desktop keeps: the winner of each battle, written to the
// kept file as it wins (unless keeping is off), and offered back in the digit
// dialog.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "frontend/ChampionCode.h"
#include "frontend/KeptChampions.h"

namespace vald {

class ChampionKeeping {
 public:
  // path: the kept file; empty to keep nothing on disk (keeping off, or no home).
  explicit ChampionKeeping(QString path) : path_(std::move(path)) {}

  // Reads the kept file. Returns where a file that did not read was set aside,
  // empty when nothing was.
  QString Load();
  // The winner of a battle, as it won.
  void Keep(const Champion& champion);

  const KeptChampions& Kept() const { return kept_; }
  // The code of the last winner kept in this run, as it won.
  const std::optional<std::string>& LastWinnerCode() const { return lastWinner_; }

 private:
  QString path_;
  KeptChampions kept_;
  std::optional<std::string> lastWinner_;
};

}  // namespace vald
