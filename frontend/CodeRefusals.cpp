/*
 * Turns a problem into words by finding its row in one table, then taking the champion's or the
 * replay's column. Messages go through the game's language at the call, while phrases are fixed
 * English.
 */
#include "frontend/CodeRefusals.h"

#include "text/ShareTexts.h"

namespace vald {
namespace {

// One row answers for both kinds of code. The messages are ids still to be looked up in a
// language; the phrases are literals, so a pointer to one stays valid for the whole run.
struct Refusal {
  CodeProblem problem;
  ShareText champion;
  ShareText replay;
  const char* championPhrase;
  const char* replayPhrase;
};

// clang-format off
constexpr Refusal kRefusals[] = {
  // problem                    champion's message                replay's message                 command lines
  {CodeProblem::NotACode,     ShareText::ChampionDamaged,      ShareText::ReplayDamaged,      "is a damaged champion code",
                                                                                               "is damaged or no replay code"},
  {CodeProblem::OtherKind,    ShareText::ChampionDamaged,      ShareText::ReplayDamaged,      "is not a champion code",
                                                                                               "is damaged or no replay code"},
  {CodeProblem::OtherVersion, ShareText::ChampionOtherVersion, ShareText::ReplayOtherVersion,
   "is a champion code of a version this program does not read",  "is of a version this program does not read"},
  {CodeProblem::Damaged,      ShareText::ChampionDamaged,      ShareText::ReplayDamaged,      "is a damaged champion code",
                                                                                               "is damaged or no replay code"},
  {CodeProblem::Impossible,   ShareText::ChampionImpossible,   ShareText::ReplayImpossible,
   "holds a fighter the rules can never produce",                 "holds what the rules could not have played"},
};
// clang-format on

const Refusal& RefusalOf(CodeProblem problem) {
  // Rows are matched by their problem field, not by position, so their order matters only to the
  // fallback below.
  for (const Refusal& refusal : kRefusals) {
    if (refusal.problem == problem) return refusal;
  }
  // CodeProblem::None has no row and ends here too. The index counts from 0, so a row inserted
  // above Damaged would change this fallback.
  return kRefusals[3];  // damaged
}

}  // namespace

std::string CodeRefusal(Language language, CodeKind kind, CodeProblem problem) {
  const Refusal& refusal = RefusalOf(problem);
  // Any kind but Champion takes the replay's column, so a third kind would need its own choice
  // here and in the phrase.
  return ShareTextOf(language, kind == CodeKind::Champion ? refusal.champion : refusal.replay);
}

const char* CodeRefusalPhrase(CodeKind kind, CodeProblem problem) {
  const Refusal& refusal = RefusalOf(problem);
  return kind == CodeKind::Champion ? refusal.championPhrase : refusal.replayPhrase;
}

}  // namespace vald
