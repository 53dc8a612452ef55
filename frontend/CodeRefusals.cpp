#include "frontend/CodeRefusals.h"

#include "text/ShareTexts.h"

namespace vald {

std::string ChampionRefusal(Language language, CodeProblem problem) {
  if (problem == CodeProblem::OtherVersion) return ShareTextOf(language, ShareText::ChampionOtherVersion);
  if (problem == CodeProblem::Impossible) return ShareTextOf(language, ShareText::ChampionImpossible);
  return ShareTextOf(language, ShareText::ChampionDamaged);
}

std::string ReplayRefusal(Language language, CodeProblem problem) {
  if (problem == CodeProblem::OtherVersion) return ShareTextOf(language, ShareText::ReplayOtherVersion);
  if (problem == CodeProblem::Impossible) return ShareTextOf(language, ShareText::ReplayImpossible);
  return ShareTextOf(language, ShareText::ReplayDamaged);
}

}  // namespace vald
