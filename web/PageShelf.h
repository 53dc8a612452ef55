// Where the page keeps champions: the browser's storage, under one key, with a
// switch the player turns keeping off with.
#pragma once

#include "frontend/Session.h"

namespace vald {

class PageShelf final : public ChampionShelf {
 public:
  bool KeepingOn() const override;
  std::optional<std::string> Read() override;
  void Write(const std::string& text) override;
  // Under a key of its own, "valdrim.champions.damaged-<ms>".
  std::string SetAside() override;
  int64_t NowMs() override;
};

}  // namespace vald
