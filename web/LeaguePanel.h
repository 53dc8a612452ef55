// The page's league view, on the engine's side: reads the entries, plays the
// league a slice at a time between the page's ticks, and hands the page its
// standings, its code and any of its battles to watch. The page asks by one
// input with a text (site/league.js): its first line says what.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/League.h"
#include "frontend/OddsArena.h"
#include "frontend/Session.h"
#include "web/MessageLoop.h"

namespace vald {

class LeaguePanel {
 public:
  // Hands the page the view's texts in the session's language.
  LeaguePanel(Session& session, const MessageLoop& loop);

  // "run" with the meetings, the seed and the entries' lines; "step"; "watch"
  // with an entry and another (-1 for any); "read" with a league's code; "kept".
  void Ask(const std::string& text);

 private:
  void Run(const std::string& meetings, const std::string& seed, const std::string& entries);
  void Step();
  void Watch(int entry, int other);
  void Read(const std::string& code);
  void Kept();

  Session& session_;
  const MessageLoop& loop_;
  // The league being played or last played; no fighters before any.
  LeagueQuestion question_;
  std::vector<FighterEntry> fighters_;
  std::vector<BattleOutcome> battles_;
  size_t played_ = 0;
  std::optional<OddsArena> arena_;
};

}  // namespace vald
