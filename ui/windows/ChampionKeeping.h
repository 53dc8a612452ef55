// Where the desktop keeps its champions: the kept file in the user's state folder
// (ui/platform/KeptChampionsFile.h), as the session's shelf. The session decides
// what is kept and when; this only reads, writes and sets aside the file.
#pragma once

#include <QString>

#include "frontend/Session.h"

namespace vald {

class ChampionKeeping final : public ChampionShelf {
 public:
  // path: the kept file; empty to keep nothing on disk (no home folder).
  explicit ChampionKeeping(QString path) : path_(std::move(path)) {}

  std::optional<std::string> Read() override;
  void Write(const std::string& text) override;
  std::string SetAside() override;
  int64_t NowMs() override;

 private:
  QString path_;
};

}  // namespace vald
