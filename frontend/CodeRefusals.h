// Why a code that does not read is refused, said the same way everywhere: one
// table of reasons, with the player's message in the game's language (the digit
// dialog, the menus, the page) and the command lines' English phrase
// (valdrim --replay, valdrim-sim).
#pragma once

#include <string>

#include "frontend/CodeText.h"
#include "text/Language.h"

namespace vald {

enum class CodeKind { Champion, Replay };

std::string CodeRefusal(Language language, CodeKind kind, CodeProblem problem);
// What a command line says of the code, after it: "is damaged or no replay code".
const char* CodeRefusalPhrase(CodeKind kind, CodeProblem problem);

inline std::string ChampionRefusal(Language language, CodeProblem problem) {
  return CodeRefusal(language, CodeKind::Champion, problem);
}
inline std::string ReplayRefusal(Language language, CodeProblem problem) {
  return CodeRefusal(language, CodeKind::Replay, problem);
}

}  // namespace vald
